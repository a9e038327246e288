#pragma once
// ZestawienieZaplatKlienta: "Zestawienie zapłat kontrahenta", every payment of one contractor
// with its document in the contractor payments browser, ending with the total row. The
// filter (settlement type, payment form, payment dates) leaves the total row holding the
// plain sum of the visible payments, payables with their negative sign.

#include <memory>
#include <string>

#include "common/okno_zestawienia_kontrahenta.h"
#include "payment_lists/przegladarka_zaplat_klienta.h"

class ZestawienieZaplatKlienta : public OknoZestawieniaKontrahenta {
public:
    ZestawienieZaplatKlienta();
    static std::shared_ptr<ZestawienieZaplatKlienta> nowy(const std::string& kontrahent, Okno* rodzic = nullptr);
    PrzegladarkaZaplatKlienta& przegladarka() { return *przegladarka_; }

private:
    void init(const std::string& kontrahent, Okno* rodzic);
    std::unique_ptr<PrzegladarkaZaplatKlienta> przegladarka_;
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEZAPLATKLIENTA();
