#pragma once
// FunkcjeRozliczenia: the settlement functions, which know every document's value and paid
// amount. A stateless service; every window's figures come from these rules.
//
// - A journal row (DZIENNIK, WPISY) holds BRUTTO (gross, in złoty), WARTOSC_R (settlement value,
//   in the document's currency) and WARTOSC_Z (paid, in the document's currency). A stock
//   document (OBROTYD) holds WARTOSC_F and WARTOSC_Z in its currency; STAN 0 is unposted.
// - By key, a document's value is the sum over its settlement rows (ROZL_TYP other than 0) of
//   that year in DZIENNIK and WPISY (…TylkoZaksiegowana…: DZIENNIK alone), and its paid amount
//   the sum of its ZAPLATK rows; a key that only an unposted stock document has gives that
//   document's figures.
// - …WWalucie functions give the document's currency; the plain ones give złoty: the same
//   figure times the document's KURS, rounded to 2 places (unconverted at rate 0). Each figure
//   is a Kwota that carries its currency, so a złoty figure that meets a payment's KWOTA (in
//   the document's currency) or a rate is an error rather than a wrong sum.
// - Settled means value equals paid, in the document's currency. Underpaid and overpaid go by
//   the direction of the value: an unpaid correction of -100 is underpaid.
// - On the current record the functions read that row's own fields and run no query; a
//   temporary row without KURS holds its figures in BRUTTO and WARTOSC_Z, and a foreign one
//   finds its rate by key.
// - A home-currency journal row whose WARTOSC_R is 0 (imported without it) settles its BRUTTO.
// - The filter texts of lists reach the record functions as FunkcjeRozliczenia():rozliczony(),
//   nierozliczony(), niedoplata() and nadplata().

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/ledger/klucz_dokumentu.h"
#include "host/ledger/kwota.h"
#include "host/tables/obszar.h"
#include "host/values/data.h"
#include "host/values/liczba.h"

// One open receivable or payable of the payment schedules. Its value and VAT are in złoty, for
// the columns and totals; its value and paid amount are also kept as a journal row keeps them,
// in the document's currency with its rate, so that settled, underpaid and late are told in
// that currency (0,01 HUF owed is less than a grosz) and each złoty figure is reached by the
// one conversion.
struct WierszTerminarza {
    int rok = 0;
    std::string numerDok;
    std::string nazwaSkr;
    std::string nazwaPel;
    std::string adres;
    std::string kod;
    std::string miasto;
    std::string nipKod;
    std::string nip;
    Data data;
    Kwota brutto;   // the value, in złoty
    Kwota vat;      // in złoty
    std::string formaP;
    Data terminP;
    Kwota wartoscZ;   // paid so far, in the document's currency
    std::string uwagi;
    std::string notatki;
    int typFakt = 0;
    // What the row rests on: its entries in WPISY (entered, not yet posted) and in DZIENNIK
    // (posted), and the unposted stock sale or purchase documents of its invoice number.
    int wpisy = 0;
    int dziennik = 0;
    int obrotyd = 0;
    Kwota wartoscR;   // the value, in the document's currency
    Liczba kurs;      // the document's rate, złoty per unit

    Kwota zaplaconoWZlotych() const { return wartoscZ.wZlotych(kurs); }
};

// Colours of a list row, as 0xRRGGBB. ColorBlock gives dark text on a pale background, so that
// every state reads well and differs from the others in hue as well as in lightness:
//   settled            text 0x1E5631 (dark green)  on 0xE3F4E1 (pale green)
//   underpaid, not due text 0x5C4300 (dark amber)  on 0xFFF4D6 (pale amber)
//   overdue            text 0x8B1A1A (dark red)    on 0xFADBD8 (pale red): underpaid, due before today
//   overpaid           text 0x1A3D7C (dark blue)   on 0xDCE8FA (pale blue)
struct KoloryWiersza {
    std::uint32_t tekst = 0x000000;
    std::uint32_t tlo = 0xFFFFFF;
};

// A record's settlement value and paid amount, in the document's currency, and what they say
// of it by the rules above.
struct KwotyRozrachunku {
    Kwota wartosc;
    Kwota zaplacono;

    bool rozliczony() const { return wartosc == zaplacono; }
    bool niedoplata() const;
    bool nadplata() const;
};

// A journal document's figures of one year, in its currency: the value and paid amount summed
// over its rows and payments, the due date of its first row, and the date of its last payment
// (the empty date when it has none).
struct FiguryDokumentu {
    Liczba wartosc;
    Liczba zaplacono;
    Data termin;
    Data ostatniaZaplata;
};

class FunkcjeRozliczenia {
public:
    // By key.
    static Kwota wartoscRozrachunkuDokumentu(const KluczDokumentu& klucz);
    static Kwota zaplaconoZaDokument(const KluczDokumentu& klucz);
    static Kwota doZaplatyDokument(const KluczDokumentu& klucz);
    static Kwota wartoscRozrachunkuDokumentuWWalucie(const KluczDokumentu& klucz);
    static Kwota wartoscRozrachunkuDokumentuTylkoZaksiegowanaWWalucie(const KluczDokumentu& klucz);
    static Kwota zaplaconoZaDokumentWWalucie(const KluczDokumentu& klucz);
    // Both of those in one look-up of the document, for a window that shows them together.
    static KwotyRozrachunku kwotyDokumentuWWalucie(const KluczDokumentu& klucz);
    // Brings the document's paid amount up to date from its payments: their sum is spread over
    // its settlement rows in order (DZIENNIK, then WPISY), each up to its value, the rest on the
    // last; a row that runs against the document's direction takes its whole value first. It
    // runs in a Transakcja of its own, nested in the caller's, and writes each changed row's
    // WARTOSC_Z under a forced record lock; a key that only unposted stock documents have gets
    // the sum in their WARTOSC_Z. Called after every append or delete of one of its payments,
    // in the same transaction.
    static void aktualizujZaplacono(const KluczDokumentu& klucz);
    // The same for many documents, with the same result, in one transaction: each year's rows and
    // payments are read together and the changed rows locked at once, for an import or a batch
    // that changed the payments of many.
    static void aktualizujZaplacono(const std::vector<KluczDokumentu>& klucze);
    // The date of the last payment of a document paid in full (settled or overpaid), else the
    // empty date; and the delay in paying: the days from its due date to that date, or to
    // today while it is unpaid; never negative.
    static Data dataZaplaty(const KluczDokumentu& klucz);
    static int opoznienie(const KluczDokumentu& klucz);
    // The same two, by the same rules, from a journal document's figures that the caller has
    // gathered in a walk of its own, so that a list of many documents asks nothing by key.
    static Data dataZaplaty(const FiguryDokumentu& dokument);
    static int opoznienie(const FiguryDokumentu& dokument);

    // On the current record of a journal row, a stock document or a temporary row that
    // carries the document's key.
    static bool nieRozliczony(const ObszarRoboczy& rekord);
    static bool rozliczony(const ObszarRoboczy& rekord);
    static bool niedoplata(const ObszarRoboczy& rekord);
    static bool nadplata(const ObszarRoboczy& rekord);
    static Kwota wartoscRozrachunku(const ObszarRoboczy& rekord);
    static Kwota zaplacono(const ObszarRoboczy& rekord);
    static Kwota wartoscRozrachunkuWWalucie(const ObszarRoboczy& rekord);
    static Kwota zaplaconoWWalucie(const ObszarRoboczy& rekord);
    // Both at once, the record read once: for a walk that adds them up over many rows. It reads
    // only the fields of polaKwot(), so such a walk may read those alone.
    static KwotyRozrachunku kwotyWWalucie(const ObszarRoboczy& rekord);
    static std::vector<int> polaKwot();
    static Kwota doZaplaty(const ObszarRoboczy& rekord);
    // Days past the due date of an underpaid document, and days left to it; never negative. A
    // settled or overpaid document owes nothing, so it has neither.
    static int opoznienie(const ObszarRoboczy& rekord);
    static int czasDoZaplaty(const ObszarRoboczy& rekord);
    static KoloryWiersza ColorBlock(const ObszarRoboczy& rekord);
    // The fields the functions on the current record read (those a table lacks do not
    // matter), for a long walk that reads only a few fields (EnumeratorRekordow::TylkoPola).
    static std::vector<int> polaNaRekordzie();

    // Lends nieRozliczony and its kin to filter texts. Done when the host is loaded; calling it
    // again restores them after another registration of those names replaced them.
    static void udostepnijWyrazeniom();

    // The contractor's sales-representative code.
    static std::string przedstawicielHandlowy(std::string_view nazwaSkr);

    // The rows of the payment schedules: one per unsettled document of any year, over
    // DZIENNIK, WPISY and unposted invoiced OBROTYD, in złoty; oldest year first, and within a
    // year in the order the documents are met. Receivables take the sales stock documents
    // (WZ, KWZ, FA, KFA, WZ+, FA+), payables the purchase ones (PZ, KPZ, RR, KRR).
    static std::vector<WierszTerminarza> przygotujTerminarzNaleznosciWPamieci();
    static std::vector<WierszTerminarza> przygotujTerminarzZobowiazanWPamieci();
};

// XQLDOKUMENTKSIEGOWY: the posted-document cursor, year first. An open query over the document's
// rows in DZIENNIK of that year, by record number, standing on the first (nastepny() steps them,
// its first call staying there; a field written on a locked row reaches the stored document), or
// a closed area when the document is not posted. Without a date the contractor and number alone
// name it. A year without data finds nothing.
ObszarRoboczy XQLDOKUMENTKSIEGOWY(Rok rok, std::string_view nazwaSkr, std::string_view numerDok,
                                  const Data& dataDok = Data());
inline ObszarRoboczy XQLDOKUMENTKSIEGOWY(const KluczDokumentu& k)
{
    return XQLDOKUMENTKSIEGOWY(k.rok, k.nazwaSkr, k.numerDok, k.dataDok);
}
