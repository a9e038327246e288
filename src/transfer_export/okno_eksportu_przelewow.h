#pragma once
// OknoEksportuPrzelewow: the small dialog "Eksportowanie polecenia przelewu" of the stored
// transfer orders export: the format and the code page. "OK" keeps both and closes; "Anuluj",
// Esc and the close box cancel. Nothing is validated.

#include <optional>

#include "host/windows/okno_modalne.h"
#include "transfer_export/eksport_pliku_przelewow.h"

class PoleZwijane;

class OknoEksportuPrzelewow : public OknoModalne {
public:
    // Shows the dialog and waits until it closes; nothing when cancelled.
    static std::optional<WyborPliku> pokaz();

    void ok();

private:
    void zbuduj();

    PoleZwijane* format_ = nullptr;
    PoleZwijane* kodowanie_ = nullptr;
    std::optional<WyborPliku> wynik_;
};
