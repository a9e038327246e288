#pragma once
// The file open and save dialogs, in Polish. Empty when the user cancels.

#include <string>
#include <vector>

struct FiltrPlikow {
    std::string podpis;   // "Plik MT940 (*.txt;*.mt940)"
    std::string wzorce;   // "*.txt;*.mt940"
};

std::string WybierzPlikDoOtwarcia(const std::string& tytul, const std::vector<FiltrPlikow>& filtry);
std::string WybierzPlikDoZapisu(const std::string& tytul, const std::vector<FiltrPlikow>& filtry,
                                const std::string& proponowany = "");
// Tests name the file that the next dialog returns ("" for a cancel).
void WybierzPlikWNastepnymOknie(std::string sciezka);
