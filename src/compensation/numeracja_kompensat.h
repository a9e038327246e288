#pragma once
// The numbers of compensation documents, one header per number in KOMPENS. A number the window
// proposes is only a proposal: nothing reserves it, and posting tests it again inside its
// transaction. The full number shows the current accounting year.

#include <string>

// 1 when number 1 is free, else the first number missing from the run that starts at 1.
int pierwszyWolny();
// The highest stored number + 1 (1 when none is stored).
int kolejnyWolny();
bool numerWolny(int numer);
// "7/2026": the number and the current accounting year.
std::string pelenNumer(int numer);
