#pragma once
// The file open and save dialogs, in Polish. Empty when the user cancels.

#include <string>
#include <vector>

struct FiltrPlikow {
    std::string podpis;   // "Plik MT940 (*.txt;*.mt940)"
    std::string wzorce;   // "*.txt;*.mt940"
};

std::string WybierzPlikDoOtwarcia(const std::string& tytul, const std::vector<FiltrPlikow>& filtry);
// `rozszerzenie` is added to a name typed without one; with `pytajOZastapienie` false the
// dialog does not ask about an existing file, for a caller that asks itself.
std::string WybierzPlikDoZapisu(const std::string& tytul, const std::vector<FiltrPlikow>& filtry,
                                const std::string& proponowany = "", const std::string& rozszerzenie = "",
                                bool pytajOZastapienie = true);
// Tests name the file that the next dialog returns ("" for a cancel).
void WybierzPlikWNastepnymOknie(std::string sciezka);
