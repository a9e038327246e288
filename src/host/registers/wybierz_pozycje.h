#pragma once
// WybierzPozycje: the settlement picker "Wybierz dokument", found by its name in the host's
// class registry. It lists the open (unsettled) posted documents of the accounting year and the
// ten before it, of the contractor that the tied contractor field holds, or of every contractor
// when it holds none, and hands the chosen one's number and contractor back through a block. It
// returns at once; nothing is handed back when the user cancels.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/windows/okno_modalne.h"

class PoleWyboru;
class Przegladarka;

// What a picker of settlement documents offers to a number field.
class WyborRozrachunku {
public:
    using Zwrot = std::function<void(const std::string& numerDok, const std::string& nazwaSkr)>;
    virtual ~WyborRozrachunku() = default;
    virtual void wybierzRozrachunek(Zwrot zwrot, PoleWyboru* kontrahent) = 0;
};

class WybierzPozycje : public OknoModalne, public WyborRozrachunku {
public:
    void wybierzRozrachunek(Zwrot zwrot, PoleWyboru* kontrahent) override;
    const std::vector<WierszTerminarza>& wiersze() const { return wiersze_; }

private:
    void wybierz();
    Zwrot zwrot_;
    std::vector<WierszTerminarza> wiersze_;
    Przegladarka* lista_ = nullptr;
};

const OpisKlasy* WYBIERZPOZYCJE();
