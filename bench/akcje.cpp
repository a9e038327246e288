#include "akcje.h"

#include <optional>
#include <stdexcept>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/klucz_dokumentu.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "payments/nowa_zaplata.h"

namespace {

// Keeps the compiler from dropping work whose result nobody reads.
volatile long long wynik = 0;

void pytajOKazdy(std::vector<int> pola)
{
    EnumeratorRekordow e("DZIENNIK");
    e.TylkoPola = std::move(pola);
    e.Otworz();
    long long nierozliczonych = 0;
    while (e.Nastepny())
        nierozliczonych += FunkcjeRozliczenia::nieRozliczony(e.obszar());
    e.Zamknij();
    wynik = nierozliczonych;
}

void terminarz()
{
    wynik = static_cast<long long>(FunkcjeRozliczenia::przygotujTerminarzNaleznosciWPamieci().size());
}

// The full settlement pays an unpaid receivable of the last year; the run after it deletes that
// payment again and brings the document back, untimed.
std::optional<KluczDokumentu> klucz;

void wybierzDokument()
{
    const int rok = RokKsiegowy();
    auto q = XQL("FROM DZIENNIK WHERE ROK={1} AND ROZL_TYP={2} AND WARTOSC_Z={3}", {rok, 1, 0});
    if (!q.XqlNext())
        throw std::runtime_error("W dużej firmie nie ma nieopłaconej należności");
    klucz = KluczDokumentu{q[NAZWA_SKR], q[NUMER_DOK], q[DATA], rok};
}

void rozliczJeden()
{
    if (!NowaZaplata::rozlicz(*klucz))
        throw std::runtime_error("Pełne rozliczenie niczego nie zapisało");
}

void cofnijRozliczenie()
{
    Transakcja t;
    auto q = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                 {klucz->rok, klucz->nazwaSkr, klucz->numerDok, klucz->dataDok});
    while (q.XqlNext())
        q.UsunRekord();
    q.ZamknijZbior();
    FunkcjeRozliczenia::aktualizujZaplacono(*klucz);
    t.zatwierdz();
}

}   // namespace

std::vector<Akcja> Akcje()
{
    return {
        {"enumerate 200,000 documents, ask each whether it is settled", 2, [] { pytajOKazdy({}); }},
        // The same walk reading only what the question reads, as a long walk over few fields may.
        {"the same, reading only the settlement fields", 2, [] { pytajOKazdy(FunkcjeRozliczenia::polaNaRekordzie()); }},
        {"receivables schedule rows", 2, terminarz},
        {"one full settlement, committed", 0.1, rozliczJeden, wybierzDokument, cofnijRozliczenie},
    };
}
