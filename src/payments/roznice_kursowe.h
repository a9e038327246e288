#pragma once
// RozniceKursowe: exchange-rate differences on payments of foreign-currency documents. A
// document is booked in złoty at its own rate; paid at another rate, or in złoty for another
// sum, it leaves a gain or a loss, which is posted as an entry of its own in the journal-entry
// editor: a gain to the other-revenue column 8 of the revenue and expense ledger, a loss to the
// other-expenses column 13.
//
// The class methods do the work without a window; the payment window uses them for a new
// payment. The window itself posts the difference of a payment stored earlier: opened on the
// current record of a ZAPLATK table or query, it shows the payment read-only and takes the
// currency the money moved in, the rate or the sum in złoty. It writes nothing itself.

#include <functional>
#include <memory>
#include <string>

#include "host/ledger/typ_rozrachunku.h"
#include "host/tables/obszar.h"
#include "payments/okno_zaplaty.h"

class RozniceKursowe : public OknoZaplaty {
public:
    // Opens the window for the payment that is current in `platnosc`; everything it needs is read
    // before it returns. Refused (a message, no window) when the document is not posted in the
    // current year or is in the home currency.
    static std::shared_ptr<RozniceKursowe> nowy(const ObszarRoboczy& platnosc, Okno* rodzic = nullptr);
    bool otwarte() const { return utworzone(); }

    // Whether a payment in `walutaZaplaty` may be entered against a document in
    // `walutaDokumentu`; when not, says why.
    static bool waliduj(const std::string& walutaDokumentu, const std::string& walutaZaplaty);
    // The difference in złoty, positive a gain: receivables gain when more złoty come
    // in than were booked, payables when fewer go out. Unrounded; 0 where the currencies make
    // none.
    static Liczba oblicz(TypRozrachunku rozlTyp, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                         const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                         const Liczba& kwotaPln);
    // The booking account of a ledger column from KONTA: the first whose column matches, one of
    // register 0 before others; "" when none matches.
    static std::string znajdzKonto(int kolumna);
    // Asks, checks the year and opens the journal-entry editor prefilled with the difference;
    // `naKoniec` runs when that is over (at once when nothing is posted, else when the editor
    // closes). True when the editor was opened. `bezWpisu` runs first when the user wanted the
    // difference posted and no entry was made: the year refused it, or the editor closed unsaved.
    static bool wprowadz(const std::string& numerDok, TypRozrachunku rozlTyp, const Data& dataZaplaty,
                         const Liczba& roznica, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                         const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                         const Liczba& kwotaPln, std::function<void()> naKoniec, std::function<void()> bezWpisu = {});
    // The text that shows how the difference was reckoned, as the entry's notes give it.
    static std::string tekstObliczenia(TypRozrachunku rozlTyp, const std::string& walutaDokumentu,
                                       const Liczba& kursDokumentu, const std::string& walutaZaplaty,
                                       const Liczba& kursZaplaty, const Liczba& kwota, const Liczba& kwotaPln,
                                       const Liczba& roznica);

    bool polaWypelnione();
    void zapiszZmiany() override;
    void anulujZmiany() override;
    void anuluj() override { anulujZmiany(); }

private:
    bool init(const ObszarRoboczy& platnosc, Okno* rodzic);
    void wypelnijPola(const ObszarRoboczy& platnosc);
};

ROZ_EKSPORT const OpisKlasy* ROZNICEKURSOWE();
