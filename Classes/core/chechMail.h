#pragma once
// True when `text` is a plausible e-mail address: only digits, letters,
// '@', '.', '-' and '_'; exactly one '@', not the first character and not
// followed by exactly three characters. Empty or null text gives false.
bool chechMail(const char* text);
