#pragma once
// OknoEksportuZaplat: the dialog "Eksportowanie polecenia przelewu" of the payables export: the
// format, the code page, the order date and the firm's account to be debited, over the list of
// transfer rows, which it edits in place. "OK" validates (SprawdzPrzelewy) and, when all holds,
// keeps the choices and closes; a failure is shown and the focus goes to its field, or the list
// moves to its row and cell. "Usuń" (F8, and Delete in the list) asks and removes the current
// row; removing the last closes the dialog as a cancel. "Anuluj", Esc and the close box cancel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/values/data.h"
#include "host/windows/okno_modalne.h"
#include "transfer_export/eksport_pliku_przelewow.h"

class PoleDaty;
class PoleKontaBankowego;
class PoleZwijane;
class PrzegladarkaPolecenPrzelewu;

class OknoEksportuZaplat : public OknoModalne {
public:
    struct Wynik {
        WyborPliku plik;
        Data dataZlecenia;
        std::string konto;
    };

    ~OknoEksportuZaplat() override;
    // Shows the dialog over the rows and waits until it closes; nothing when cancelled.
    static std::optional<Wynik> pokaz(std::vector<WierszPrzelewu>& wiersze);

    // The button actions.
    void ok();
    void usun();

    void setInputFocus() override;
    PrzegladarkaPolecenPrzelewu& przegladarka() { return *przegladarka_; }
    PoleKontaBankowego& poleKonta() { return *konto_; }

private:
    void zbuduj();

    std::vector<WierszPrzelewu>* wiersze_ = nullptr;
    PoleZwijane* format_ = nullptr;
    PoleZwijane* kodowanie_ = nullptr;
    PoleDaty* data_ = nullptr;
    PoleKontaBankowego* konto_ = nullptr;
    std::unique_ptr<PrzegladarkaPolecenPrzelewu> przegladarka_;
    std::optional<Wynik> wynik_;
};
