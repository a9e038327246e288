#pragma once
// HistoriaRozliczenia: "Historia rozrachunków", every settled document of one contractor of
// all accounting years in the detailed settlement browser, ending with the total row. The
// filter (settlement type, settlement state, document dates) leaves the total row recomputed
// over the visible rows: receivables' values and paid amounts minus the payables', in złoty.
// "Zapłata" opens the payment window for the current document. Whenever the rows are built
// again (after a payment, or when "Tylko niezapłacone" is toggled) the total is recomputed under
// the filter in force, so that it never shows, or prints, a total of rows the list hides.

#include <memory>
#include <string>

#include "common/okno_zestawienia_kontrahenta.h"
#include "payment_lists/przegladarka_rozrachunkow_kontrahenta_szczegolowa.h"

class HistoriaRozliczenia : public OknoZestawieniaKontrahenta {
public:
    HistoriaRozliczenia();
    static std::shared_ptr<HistoriaRozliczenia> nowy(const std::string& kontrahent, Okno* rodzic = nullptr);

    // Builds the rows again (under a wait window); the filter in force stays, the total row is
    // recomputed under it and the cursor stays on the record number it was on.
    void aktualizuj();
    void zaplata();
    PrzegladarkaRozrachunkowKontrahentaSzczegolowa& przegladarka() { return *oPrzegladarka_; }

private:
    void init(const std::string& kontrahent, Okno* rodzic);
    std::unique_ptr<PrzegladarkaRozrachunkowKontrahentaSzczegolowa> oPrzegladarka_;
};

ROZ_EKSPORT const OpisKlasy* HISTORIAROZLICZENIA();
