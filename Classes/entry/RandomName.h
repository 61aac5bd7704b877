#pragma once
// The name screen's proposal: a surname and a given name drawn from the
// lists of "data/NameSystem.xml".
//
// With s the time of day in whole seconds and r1, r2 two successive draws
// of the random source (lrand48 form), a = r1 + s mod 12345678 and
// b = r2 + s mod 12345678 in 32-bit arithmetic, a negative sum made 0. The
// surname is the entry with id (a mod (count - 1)) + 1 and the given name
// likewise from b, unsigned: the ids drawn are 1 to count - 1 (the list's
// last id is never drawn, which names in use may rely on). A list of one
// entry has no such range: it gives the entry with id 1; an empty list,
// or an id missing from the list, gives an empty part.
#include <map>
#include <string>

std::string getRandName(const std::map<int, std::string>& surnames,
                        const std::map<int, std::string>& givenNames);
