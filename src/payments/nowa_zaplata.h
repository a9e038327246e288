#pragma once
// NowaZaplata: the payment window, which records one payment against one posted settled
// document, and the full settlement, which pays a document's whole remainder without a window.
//
// Opened for a document key, the window shows the document, proposes its remainder and takes
// the payment date, amount, payment form, remarks and, for a foreign document, the currency the
// money moved in. OK checks the amount, asks, and then writes the payment row into the payment
// table of the document's year together with the document's paid amount, all or nothing; a
// failed write is said so and nothing follows. The checks and questions go by the value and
// paid amount shown, so the write reads them again inside its transaction: when another
// workstation changed them meanwhile, nothing is written, the window shows them as they are
// now and says so, and the checks and questions come again before a write. Then, by the payment
// form, it offers the transfer-order editor or opens the cash document editor (dated with the
// payment), and last comes the exchange difference. A follow-up document the user went for that
// is not made (its editor closed unsaved or could not open, the difference refused for its year)
// is said so: the payment stands without it. The window closes at the end of that chain and
// hands back through two blocks:
// bNaOK with the amount, only when a payment was written, then bNaKoniec, whenever the window
// that was shown closes.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/kwota.h"
#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"
#include "payments/okno_zaplaty.h"
#include "payments/zapis_zaplat.h"

struct WpisRejestru;

class NowaZaplata : public OknoZaplaty {
public:
    // Opens the window for the document (no year: the current accounting year) and returns at
    // once. A document that is not posted is refused with a message and no window; the object is
    // returned all the same, inert (otwarte() false).
    static std::shared_ptr<NowaZaplata> nowy(const std::string& nazwaSkr, const std::string& numerDok,
                                             const Data& dataDok, std::optional<Rok> rok = std::nullopt,
                                             Okno* rodzic = nullptr);
    bool otwarte() const { return utworzone() && !zamkniete(); }

    std::function<void(const Liczba& kwota)> bNaOK;
    std::function<void()> bNaKoniec;

    // Setters for an opener, on a window that opened for a posted document.
    void ustawDateZaplaty(const Data& data);
    void ustawKwote(const Liczba& kwota);
    void ustawFormePlatnosci(const std::string& forma);
    void ustawUwagi(const std::string& uwagi);

    // The button actions and the field reactions.
    void zapiszZmiany() override;
    void anulujZmiany() override;
    void anuluj() override { anulujZmiany(); }
    void zmianaDaty();
    void zmianaKwoty();
    void wprowadzanieRoznicyKursowej();
    // The contractor's bank accounts in the VAT taxpayer list.
    bool rejestrKontrahentowWybierz();
    static void pokazKonta(const WpisRejestru& wpis);

    // Pays what remains of the posted document `klucz` (year 0: the current accounting year):
    // one payment dated today with the document's payment form, currency and rate and no rate
    // table, KWOTA the value minus the paid amount in the document's currency (negative for an
    // overpaid document), then the paid amount brought up to date. Both are one transaction:
    // all or nothing. False, with nothing written, when the document is not posted or nothing
    // remains. It shows nothing and makes no cash document, transfer or exchange difference.
    static bool rozlicz(const KluczDokumentu& klucz);
    // The same for many documents at once, in one transaction: what settle-all of the schedules
    // does (see RozliczenieWszystkich). Returns how many were paid.
    static int rozliczWszystkie(const std::vector<KluczDokumentu>& klucze);

protected:
    void poZamknieciu() override;

private:
    bool init(Okno* rodzic);
    bool wypelnijPola();
    bool polaWypelnione();
    enum class Zapis { Zapisana, Nieudana, Zmieniona };
    Zapis zapiszZaplate();
    void wprowadzPrzelew();
    void wprowadzDokumentKasowy();
    // The amount paid, in the document's currency.
    Kwota kwotaZaplaty() const;
    // A foreign document paid in złoty: "Kwota w PLN" holds what was paid.
    bool wZlotych() const;
    // The złoty that moved: the sum typed in "Kwota w PLN" for a payment in złoty, else the
    // amount at the payment's rate, rounded once (a home document's amount as it stands).
    Kwota kwotaWZlotych() const;
    // What a transfer sends: the złoty of a payment in złoty, else the amount in the document's
    // currency.
    Kwota kwotaPrzelewu() const;

    std::string cFormaP;
    int nTypFakt = 0;
    Liczba nVAT;
    bool lAnuluj = false;
    // The value and paid amount the window shows, in the document's currency.
    Liczba nWartosc;
    Liczba nZaplacono;
    // The payment row was written: OK is done with, and bNaOK will run.
    bool lZapisano = false;
};

ROZ_EKSPORT const OpisKlasy* NOWAZAPLATA();
