#pragma once
// Texts from the game server: GBK bytes that run to a NUL or to the end of
// what the reply holds, never further.
#include <cstddef>
#include <string>

// The bytes of p[0, length) up to the first NUL.
std::string boundedText(const char* p, size_t length);
// The same text converted from GBK to UTF-8.
std::string utf8FromGbk(const char* p, size_t length);
// Stores the GBK text of p[0, length) in a fixed field as UTF-8: at most
// size - 1 GBK bytes are taken (cut at a character boundary), converted in
// place, the result again cut at a character boundary and closed with 0.
void storeUtf8Field(char* field, size_t size, const char* p, size_t length);
