#pragma once
// ZestawienieZaplat: "Zestawienie zapłat", every payment of every accounting year, one row per
// payment over the working copy ZAPLATZ (wypelnienie_list.h), filled when the list opens. It
// filters by contractor, document dates, payment form and payment dates, searches, shows the
// stock document, prints with the plan's own print, and deletes a payment: the first stored
// payment of the row's document with the row's date, amount, currency and form, together with
// the list row, and the document's paid amount brought up to date, in one transaction.

#include <memory>
#include <optional>
#include <vector>

#include "host/windows/plan.h"

class ZestawienieZaplat : public Plan {
public:
    ZestawienieZaplat();
    static std::shared_ptr<ZestawienieZaplat> nowy(Okno* rodzic = nullptr);

    void szukaj();
    void wyszukajDokumentMagazynowy();
    void generuj();
    void usun();

private:
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEZAPLAT();
