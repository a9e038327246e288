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

#include "host/ledger/kwota.h"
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
    static Kwota oblicz(TypRozrachunku rozlTyp, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                        const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                        const Liczba& kwotaPln);
    // The booking account of a ledger column from KONTA: the first whose column matches, one of
    // register 0 before others; "" when none matches.
    static std::string znajdzKonto(int kolumna);
    // Asks, checks the year and opens the journal-entry editor prefilled with the difference;
    // `naKoniec` runs when that is over (at once when nothing is posted, else when the editor
    // closes). True when the editor was opened. `bezWpisu` runs first when the user wanted the
    // difference posted and no entry was made: the year refused it, or the editor closed unsaved.
    // `zaksiegowano` is what was posted for the payment before: `roznica` is what is left after it.
    static bool wprowadz(const std::string& numerDok, TypRozrachunku rozlTyp, const Data& dataZaplaty,
                         const Liczba& roznica, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                         const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                         const Liczba& kwotaPln, std::function<void()> naKoniec, std::function<void()> bezWpisu = {},
                         const Liczba& zaksiegowano = {});
    // The text that shows how the difference was reckoned, as the entry's notes give it.
    static std::string tekstObliczenia(TypRozrachunku rozlTyp, const std::string& walutaDokumentu,
                                       const Liczba& kursDokumentu, const std::string& walutaZaplaty,
                                       const Liczba& kursZaplaty, const Liczba& kwota, const Liczba& kwotaPln,
                                       const Liczba& roznica, const Liczba& zaksiegowano = {});
    // The differences posted already for the payment of `kwota` (in `waluta`, the document's) of
    // document `numerDok` made on `dataZaplaty`, in złoty, a gain positive: the entries the posting
    // step made for it in the payment's year, entered or posted. An entry is the payment's by its
    // description, its date and the payment's amount in its notes, whose kind gives the sign.
    static Kwota zaksiegowano(const std::string& numerDok, const Data& dataZaplaty, const Liczba& kwota,
                              const std::string& waluta);

    bool polaWypelnione();
    void zapiszZmiany() override;
    void anulujZmiany() override;
    void anuluj() override { anulujZmiany(); }

    // What is left to post: the payment's difference as the fields give it, less what was posted.
    void obliczRozniceKursowe() const override;

private:
    bool init(const ObszarRoboczy& platnosc, Okno* rodzic);
    void wypelnijPola(const ObszarRoboczy& platnosc);
    bool wZlotych() const;

    // Posted for this payment already, in złoty; shown in its own field.
    Kwota zaksiegowano_ = Kwota::zl({});
    PoleZlotowki* poleZaksiegowano_ = nullptr;
};

ROZ_EKSPORT const OpisKlasy* ROZNICEKURSOWE();
