// Exchange differences: the currency-pair rule, the difference and the text that shows it,
// the choice of booking account, the posting step, and the window for a stored payment.

#include "payments/roznice_kursowe.h"

#include <gtest/gtest.h>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "payments/nowa_zaplata.h"
#include "payments/zapis_zaplat.h"
#include "support/dokumenty.h"
#include "support/magazyny.h"
#include "support/sterownik.h"

namespace {

using RK = RozniceKursowe;
// The type decides the sign of a difference: a receivable gains when more złoty comes in than was
// booked, a payable gains when less goes out.
constexpr auto N = TypRozrachunku::Naleznosc;
constexpr auto Z = TypRozrachunku::Zobowiazanie;

// Each row is run through the calculation, the check of the currency pair and the printed text, so
// the three have to agree. A refused pair must still give a zero difference and an empty text.
TEST(RozniceKursowe, ParaWalutIRoznica)
{
    SterownikTestowy u;
    // Rows are filled by position and nearly all fields are const char*, so two swapped values
    // would still compile. Keep the order of the fields and of the row values in step.
    struct Przypadek {
        const char* opis;
        TypRozrachunku typ;
        // cd and rd are the document's currency and rate, cp and rp the payment's, a is the sum in
        // the document's currency and p the złoty sum. A payment in złoty is counted by p, with rp
        // at 0; one in euro by a times rp, with p at 0. An empty currency counts as złoty, as in
        // the payable row that leaves cp empty and gets 440,00 PLN in its text.
        const char* cd;
        const char* rd;
        const char* cp;
        const char* rp;
        const char* a;
        const char* p;
        const char* roznica;
        const char* komunikat;   // of waliduj, "" when the pair is allowed
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"both home", N, "", "0", "PLN", "0", "100", "0", "0", "", ""},
        {"receivable paid in złoty: more came in", N, "EUR", "4.3", "PLN", "0", "100", "440", "10", "",
         "440,00 PLN - 100,00 EUR * 4,3000 PLN/EUR = 10,00 PLN"},
        {"thousands in groups, as the fields show them", N, "EUR", "4.2", "PLN", "0", "2000", "8497.2", "97.2", "",
         "8 497,20 PLN - 2 000,00 EUR * 4,2000 PLN/EUR = 97,20 PLN"},
        {"payable paid in złoty: more went out", Z, "EUR", "4.3", "", "0", "100", "440", "-10", "",
         "100,00 EUR * 4,3000 PLN/EUR - 440,00 PLN = -10,00 PLN"},
        {"receivable in euro at a higher rate gains", N, "EUR", "4.3", "EUR", "4.35", "100", "0", "5", "",
         "100,00 EUR * 4,3500 PLN/EUR - 100,00 EUR * 4,3000 PLN/EUR = 5,00 PLN"},
        {"the same for a payable loses; type 0 is a payable", TypRozrachunku::Brak, "EUR", "4.3", "EUR", "4.35", "100",
         "0", "-5", "", "100,00 EUR * 4,3000 PLN/EUR - 100,00 EUR * 4,3500 PLN/EUR = -5,00 PLN"},
        {"a home document paid in a foreign currency", N, "PLN", "0", "EUR", "4.3", "100", "0", "0",
         "Nie można wprowadzić zapłaty w innej walucie niż \"PLN\".", ""},
        {"two foreign currencies: the code as passed", N, "EUR ", "4.3", "USD", "3.9", "100", "0", "0",
         "Nie można wprowadzić zapłaty w innej walucie niż waluta dokumentu \"EUR \" lub \"PLN\".", ""},
        {"no payment rate is no difference", N, "EUR", "4.3", "EUR", "0", "100", "0", "0", "",
         "100,00 EUR * 0,0000 PLN/EUR - 100,00 EUR * 4,3000 PLN/EUR = 0,00 PLN"},
        {"a correction's negative payment", N, "EUR", "4.3", "EUR", "4.35", "-100", "0", "-5", "",
         "-100,00 EUR * 4,3500 PLN/EUR - -100,00 EUR * 4,3000 PLN/EUR = -5,00 PLN"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // For a receivable paid in złoty, 440 - 100 * 4.3 = 10. A payable turns the subtraction
        // round: 430 - 440 = -10. With euro on both sides the two rates are compared, 100 * 4.35 -
        // 100 * 4.3 = 5.
        const Kwota d = RK::oblicz(p.typ, p.cd, L(p.rd), p.cp, L(p.rp), L(p.a), L(p.p));
        EXPECT_EQ(d, Kwota::zl(L(p.roznica))) << "a difference is in złoty, whatever the currencies";
        if (*p.komunikat)
            u.oczekuj(RodzajDialogu::Niepowodzenie, p.komunikat);
        // The dialog comes up inside this call, so the expectation has to be registered before it.
        // The result must be true exactly when the row has no message.
        EXPECT_EQ(RK::waliduj(p.cd, p.cp), *p.komunikat == 0);
        u.sprawdzOczekiwane();
        // The figure after the equals sign is the difference handed in, not one worked out again
        // from the printed terms. The row without a payment rate shows it: its terms would come to
        // -430, yet the text ends in 0,00 PLN.
        EXPECT_EQ(RK::tekstObliczenia(p.typ, p.cd, L(p.rd), p.cp, L(p.rp), L(p.a), L(p.p), d.liczba()), p.tekst);
    }
}

// Base for the tests that write to tables and open windows. The counter tells when the block
// handed to the posting step has run, which is how the tests see whether it ran at once or waited
// for the editor.
class PostingRoznic : public NaMagazynach {
protected:
    void SetUp() override
    {
        NaMagazynach::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked about
        // here before going on.
        if (IsSkipped())
            return;
        // Today is pinned inside 2026, the year of the test documents, so that nothing tied to the
        // current date changes with the day of the run.
        UstawDzisiaj(Data::zDnia(2026, 5, 4));
    }
    // Undoes SetUp in reverse, with the storage last. googletest calls TearDown after a skipped
    // SetUp too, so this also runs when the date was not pinned.
    void TearDown() override
    {
        u.sprawdzOczekiwane();
        UstawDzisiaj(std::nullopt);
        NaMagazynach::TearDown();
    }
    SterownikTestowy u;
    int naKoniec = 0;
    // The lambda holds a bare pointer to the fixture, so it must not be called once the test
    // object is gone. It adds one per run, so a run that is missing and a run too many both show
    // in the count.
    std::function<void()> blok()
    {
        return [this] { ++naKoniec; };
    }
};

// Three ways to end without an editor: a zero difference, a question answered no, and a payment
// from another year. In each of them wprowadz returns false and has already run the block, so work
// that a caller puts in the block still gets done.
TEST_P(PostingRoznic, BezPostinguBlokBiegnieOdRazu)
{
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2026, 5, 4), Liczba(), "EUR", L("4.3"), "EUR", L("4.3"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 1) << "no question for a zero difference";

    // The last argument is the answer given to the question. Left out it means yes, as in the next
    // case, where the step goes on to check the year.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2026, 5, 4), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 2);

    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    // The year is checked after the question has been answered yes, so the two dialogs come in
    // this order. The year named is the one of the payment date, 30-12-2025.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Proszę zaksięgować różnicę kursową w 2025 roku.");
    EXPECT_FALSE(RK::wprowadz("FV/1", N, Data::zDnia(2025, 12, 30), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                              Liczba(), blok()));
    EXPECT_EQ(naKoniec, 3);
    EXPECT_FALSE(u.otwarte("Księgowanie różnic kursowych"));
}

void DopiszKonto(const std::string& konto, const std::string& ksiega, int rejestr)
{
    // The column goes in as text, because an account may name it as "8" or as "K8", while the
    // register is a number.
    auto k = OtworzZbior("KONTA");
    k.RecAppend();
    k.ustaw(KONTO, konto);
    k.ustaw(NAZWA, "Konto " + konto);
    k.ustaw(KSIEGA, ksiega);
    k.ustaw(REJESTR, Liczba(rejestr));
    k.RecUnlock();
}

void UstawRyczalt(bool tak)
{
    auto f = OtworzZbior("FIRMA");
    // An existing record is changed and one is appended only to an empty table, so switching the
    // flag on and later off works on the same record. The else belongs to this if: googletest
    // writes its assertion macros so that they do not capture a following else.
    if (f)
        ASSERT_TRUE(f.RecLock());
    else
        f.RecAppend();
    f.ustaw(RYCZALT, tak);
    f.RecUnlock();
}

TEST_P(PostingRoznic, KontoKolumnyIWpisRoznicy)
{
    EXPECT_EQ(RK::znajdzKonto(8), "") << "no accounts";
    // For column 8 the account 700 comes first but has register 1, so 701 with register 0 goes
    // ahead of it; the K before its column number does not hinder the match. For column 13 no
    // account has register 0, and 750 is taken all the same.
    DopiszKonto("700", "8", 1);
    DopiszKonto("701", "K8", 0);
    DopiszKonto("702", "8", 0);   // equal to 701, later: not chosen
    DopiszKonto("750", "13", 2);
    DopiszKonto("751", "13", 3);   // equal to 750, later
    DopiszKonto("760", "", 0);     // register 0 alone is not enough
    EXPECT_EQ(RK::znajdzKonto(8), "701");
    EXPECT_EQ(RK::znajdzKonto(13), "750");
    EXPECT_EQ(RK::znajdzKonto(5), "");

    // A loss: the expense column's account, the amount positive, the calculation in the notes.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    // True means that the editor has been opened, not that anything is saved. The number is passed
    // with spaces around it and must come out trimmed in the description and the notes. The loss
    // is 100 * 4.3 - 100 * 4.35 = -5, which sends the entry to column 13.
    EXPECT_TRUE(RK::wprowadz(" FV/9 ", Z, Data::zDnia(2026, 5, 4), L("-5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    auto& wpis = u.okno("Księgowanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(wpis, "Konto księgowe"), "750");
    EXPECT_EQ(u.odczytaj(wpis, "Kwota"), "5,00");
    EXPECT_EQ(u.odczytaj(wpis, "Opis zdarzenia"), "Różnice kursowe FV/9");
    EXPECT_EQ(naKoniec, 0) << "the block waits for the editor";
    // F2 saves the entry and closes the editor, and the block runs with that, once.
    u.klawisz(wpis, Klawisz::F2);
    EXPECT_FALSE(u.otwarte("Księgowanie różnic kursowych"));
    EXPECT_EQ(naKoniec, 1);
    // The amount is stored as 5 without its sign, so it is the notes that tell a loss: they begin
    // with "Ujemne" and end in -5,00 PLN. Later reading of what was posted depends on this.
    auto w = OtworzZbior("WPISY");
    ASSERT_TRUE(w);
    EXPECT_EQ(w[KONTO], "750");
    EXPECT_EQ(w[KWOTA], L("5"));
    EXPECT_EQ(w[DATA], Data::zDnia(2026, 5, 4));
    EXPECT_TRUE(w[ROZL_TYP].zero());
    EXPECT_EQ(w[NAZWA_SKR], "KSIĘGOWANIE RÓŻNIC KURSOWYCH") << "the contractor kept for the purpose, made once";
    EXPECT_EQ(w[NOTATKI], "Ujemne różnice kursowe FV/9 (100,00 EUR * 4,3000 PLN/EUR - 100,00 EUR * 4,3500 PLN/EUR = "
                          "-5,00 PLN)");

    // At a flat rate no account is looked for, and the loss keeps its sign.
    UstawRyczalt(true);
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    EXPECT_TRUE(RK::wprowadz("FV/9", Z, Data::zDnia(2026, 5, 4), L("-5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    auto& ryczalt = u.okno("Księgowanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(ryczalt, "Konto księgowe"), "");
    EXPECT_EQ(u.odczytaj(ryczalt, "Kwota"), "-5,00");
    // The editor is dropped without saving and the block runs even so: it follows the end of the
    // editor, not a successful save.
    ryczalt.destroy();
    EXPECT_EQ(naKoniec, 2);

    // Without a flat rate and with no account for the column, the editor opens all the same and
    // the message says where a difference belongs.
    UstawRyczalt(false);
    auto konta = OtworzZbior("KONTA");
    // Each deletion is followed by a fresh move to the first record, so the loop does not depend
    // on where a deletion leaves the position. It ends when there is no first record left.
    for (bool jest = konta.idzNaPoczatek(); jest; jest = konta.idzNaPoczatek())
        konta.UsunRekord();
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można było odnaleźć odpowiedniego konta księgowego.");
    // The missing account is reported but does not stop the step: the result is still true, and
    // the user can fill in the account in the open editor.
    EXPECT_TRUE(RK::wprowadz("FV/9", N, Data::zDnia(2026, 5, 4), L("5"), "EUR", L("4.3"), "EUR", L("4.35"), L("100"),
                             Liczba(), blok()));
    EXPECT_TRUE(u.otwarte("Księgowanie różnic kursowych"));
}

TEST_P(PostingRoznic, OknoDlaZapisanejZaplaty)
{
    // The document is worth 100 EUR, booked at 4.3 as 430 zł, and is paid in two parts of 40 and
    // 60 EUR. The window is opened for the second.
    const WierszDokumentu w{.numerDok = "EX/1",
                            .brutto = L("430"),
                            .wartoscR = L("100"),
                            .waluta = "EUR",
                            .kurs = L("4.3"),
                            .formaP = "przelew"};
    DopiszWiersz("DZIENNIK", w);
    DopiszPlatnosc(KluczWiersza(w), L("40"));
    DopiszPlatnosc(KluczWiersza(w), L("60"), Data::zDnia(2026, 5, 6));
    FunkcjeRozliczenia::aktualizujZaplacono(KluczWiersza(w));
    // The first four conditions identify the document. The payment date is needed as well, because
    // this document has two payments and only the one of 6 May is wanted.
    auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4} AND DATA={5}",
                 {RokKsiegowy(), w.nazwaSkr, w.numerDok, w.data, Data::zDnia(2026, 5, 6)});
    ASSERT_TRUE(z);
    auto okno = RK::nowy(z);
    // The query is closed while the window stays in use, so the window must have taken what it
    // needs from the payment row by the time nowy returns.
    z.XqlClose();
    ASSERT_TRUE(okno->otwarte());
    auto& o = u.okno("Wprowadzanie różnic kursowych");
    // Paid before this payment only.
    EXPECT_EQ(u.odczytaj(o, "Kwota zapłaty"), "60,00");
    // The two payments add up to 100, so with this one of 60 left out the paid sum is 40.
    EXPECT_EQ(okno->Pole.zaplacono->pobierzDana(), L("40"));
    // Stored without a rate: it moved złoty, whose sum is not stored.
    EXPECT_FALSE(okno->Pole.kurs->widoczna());
    EXPECT_TRUE(okno->Pole.kwotaPln->widoczna());

    // A złoty payment cannot be reckoned without its sum, so OK refuses and leaves the window open
    // for it to be filled in.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Pole \"Kwota w PLN\" musi być wypełnione.");
    u.nacisnij(o, "OK");
    EXPECT_TRUE(u.otwarte("Wprowadzanie różnic kursowych"));

    // Paid in złoty: 264 for 60 EUR booked at 258.
    u.wpisz(o, "Waluta rozliczenia", "PLN");
    EXPECT_TRUE(okno->Pole.kwotaPln->widoczna());
    u.wpisz(o, "Kwota w PLN", "264");
    // wpisz leaves the field after typing, and that is enough for the difference to be worked out,
    // before OK is pressed: 264 - 60 * 4.3 = 6.
    EXPECT_EQ(okno->Pole.roznica->pobierzDana(), L("6"));

    // Cancelling is itself confirmed, and a no keeps the window with its data. Answering no to the
    // posting question further down is different: the window closes then, with no entry made.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz anulować wprowadzanie różnicy kursowej?", false);
    u.nacisnij(o, "Anuluj");
    EXPECT_TRUE(u.otwarte("Wprowadzanie różnic kursowych"));
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false);
    u.nacisnij(o, "OK");
    EXPECT_FALSE(u.otwarte("Wprowadzanie różnic kursowych"));
}

TEST_P(PostingRoznic, OdmowaDlaZlotowkowegoIInnegoRoku)
{
    // The year has to exist in the storage before a document with .rok = 2025 can be written to
    // it.
    Magazyn::biezacy().dodajRok(2025);
    const WierszDokumentu zl{.numerDok = "ZL/1", .brutto = L("100"), .wartoscR = L("100")};
    DopiszWiersz("DZIENNIK", zl);
    DopiszPlatnosc(KluczWiersza(zl), L("10"));
    const WierszDokumentu stary{.numerDok = "EX/2",
                                .data = Data::zDnia(2025, 6, 1),
                                .brutto = L("430"),
                                .wartoscR = L("100"),
                                .waluta = "EUR",
                                .kurs = L("4.3"),
                                .rok = 2025};
    DopiszWiersz("DZIENNIK", stary);
    DopiszPlatnosc(KluczWiersza(stary), L("10"));

    auto z = OtworzZbior("ZAPLATK");
    ASSERT_TRUE(z.idzNaPoczatek());
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wprowadzić różnicy kursowej dla dokumentu w walucie krajowej.");
    // A refusal still returns a window object, one that is not open. Callers have to ask otwarte()
    // and cannot go by a null pointer.
    EXPECT_FALSE(RK::nowy(z)->otwarte());

    // The document and its payment do exist in 2025, so the refusal that follows comes from where
    // the document is looked up, not from missing data.
    auto s = ObszarRoboczy::otworz("ZAPLATK", Rok(2025));
    ASSERT_TRUE(s.idzNaPoczatek());
    // Looked up in the current year only.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Nie można wprowadzić różnic kursowych dla tego dokumentu.");
    EXPECT_FALSE(RK::nowy(s)->otwarte());
}

NA_MAGAZYNACH(PostingRoznic);

// A payment of 100 EUR on 04-05-2026 of its own document, booked at 4,30 (430 zł), stored at
// `kurs` of the table of 30-04-2026. The rate table has 4,40 for the day before the payment,
// which no row here is to take.
class ZapisanaZaplata : public PostingRoznic {
protected:
    void SetUp() override
    {
        PostingRoznic::SetUp();
        if (IsSkipped())
            return;
        // This rate is a trap: if the window took it instead of the stored 4.35, the difference
        // would show as 100 * 4.40 - 430 = 10 and not 5.
        DopiszKurs("EUR", Data::zDnia(2026, 5, 1), L("4.40"), "085/A/NBP/2026");
        // One account for gains in column 8 and one for losses in column 13, so that posting does
        // not stop to report a missing account.
        DopiszKonto("700", "8", 0);
        DopiszKonto("750", "13", 0);
    }
    static KluczDokumentu dokument(const std::string& numer, const char* kurs, const std::string& tabela,
                                   TypRozrachunku rozlTyp = TypRozrachunku::Naleznosc)
    {
        // Stores a document with a single payment for its whole amount and returns the key by
        // which the payment is found again. The type matters because the same złoty sum is a loss
        // for a receivable and a gain for a payable.
        const WierszDokumentu w{.numerDok = numer,
                                .rozlTyp = NumerTypu(rozlTyp),
                                .brutto = L("430"),
                                .wartoscR = L("100"),
                                .waluta = "EUR",
                                .kurs = L("4.3"),
                                .formaP = "przelew"};
        DopiszWiersz("DZIENNIK", w);
        // The currency is stored as EUR even when the rate is "0", so the currency alone does not
        // tell how the payment was made; the zero rate marks it as złoty. The table date is left
        // empty when there is no table.
        ZapisZaplat::dopisz(KluczWiersza(w), {.data = Data::zDnia(2026, 5, 4),
                                              .kwota = L("100"),
                                              .forma = "przelew",
                                              .waluta = "EUR",
                                              .kurs = L(kurs),
                                              .tabela = tabela,
                                              .tabelaData = tabela.empty() ? Data() : Data::zDnia(2026, 4, 30)});
        return KluczWiersza(w);
    }
    std::shared_ptr<RozniceKursowe> otworz(const KluczDokumentu& k)
    {
        // The payment date is not part of the condition, since documents made by dokument have one
        // payment. EXPECT is used below because ASSERT cannot stand in a function that returns a
        // value.
        auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NAZWA_SKR={2} AND NUMER_DOK={3} AND DATA_DOK={4}",
                     {k.rok, k.nazwaSkr, k.numerDok, k.dataDok});
        EXPECT_TRUE(z);
        return RK::nowy(z);
    }
    // Posts the difference of the payment as the posting step does, through the entry editor.
    void zaksieguj(const std::string& numer, TypRozrachunku rozlTyp, const char* waluta, const char* kurs,
                   const char* kwotaPln, const Liczba& wczesniej = {})
    {
        // What was posted earlier is taken off first, so the entry carries the remainder. With a
        // złoty sum of 424 and nothing earlier, a receivable gives 424 - 430 = -6.
        const Liczba d =
            RK::oblicz(rozlTyp, "EUR", L("4.3"), waluta, L(kurs), L("100"), L(kwotaPln)).liczba() - wczesniej;
        u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
        ASSERT_TRUE(RK::wprowadz(numer, rozlTyp, Data::zDnia(2026, 5, 4), d, "EUR", L("4.3"), waluta, L(kurs), L("100"),
                                 L(kwotaPln), {}, {}, wczesniej));
        u.klawisz(u.okno("Księgowanie różnic kursowych"), Klawisz::F2);
        ASSERT_FALSE(u.otwarte("Księgowanie różnic kursowych"));
    }
};

// The window starts from the payment as stored: at rate 0 it moved złoty, with a rate it moved
// euro at that rate of that table; what was posted for it is shown, and the difference field
// holds what is left, the very figure that OK checks.
TEST_P(ZapisanaZaplata, OknoZaczynaOdZapisanejZaplaty)
{
    // A row describes the stored payment, then what was posted for it before, then what the window
    // must show and which dialog OK must bring. An empty walutaWpisu skips the earlier posting.
    struct Przypadek {
        const char* opis;
        TypRozrachunku rozlTyp;
        const char* kurs;
        const char* tabela;
        // Posted before: in this currency, at this rate, for this złoty sum ("" nothing posted).
        const char* walutaWpisu;
        const char* kursWpisu;
        const char* kwotaPlnWpisu;
        const char* waluta;     // "Waluta rozliczenia" as the window opens
        const char* kwotaPln;   // "" when the sum's row is hidden (the rate's is shown)
        const char* zaksiegowano;
        const char* roznica;
        RodzajDialogu rodzaj;   // of the dialog OK brings
        const char* naOK;
    };
    constexpr auto N = TypRozrachunku::Naleznosc;
    constexpr auto Z = TypRozrachunku::Zobowiazanie;
    const Przypadek przypadki[] = {
        {"złoty at rate 0, nothing posted: the sum is asked for", N, "0", "", "", "", "", "PLN", "0,00", "0,00", "0,00",
         RodzajDialogu::Niepowodzenie, "Pole \"Kwota w PLN\" musi być wypełnione."},
        {"złoty at rate 0 whose loss was posted: the sum it was for, nothing left", N, "0", "", "PLN", "0", "424",
         "PLN", "424,00", "-6,00", "0,00", RodzajDialogu::Niepowodzenie, "Różnice kursowe wynoszą zero."},
        {"a payable's złoty whose gain was posted", Z, "0", "", "PLN", "0", "424", "PLN", "424,00", "6,00", "0,00",
         RodzajDialogu::Niepowodzenie, "Różnice kursowe wynoszą zero."},
        {"euro at its stored rate and table", N, "4.35", "084/A/NBP/2026", "", "", "", "EUR", "", "0,00", "5,00",
         RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?"},
        {"euro whose gain was posted", N, "4.35", "084/A/NBP/2026", "EUR", "4.35", "0", "EUR", "", "5,00", "0,00",
         RodzajDialogu::Niepowodzenie, "Różnice kursowe wynoszą zero."},
        {"euro at the document's own rate: a zero difference", N, "4.3", "083/A/NBP/2026", "", "", "", "EUR", "",
         "0,00", "0,00", RodzajDialogu::Niepowodzenie, "Różnice kursowe wynoszą zero."},
    };
    // The counter gives every row its own document number, so a difference posted in one row is
    // not found as already posted in another. It also keeps the screenshots apart.
    int n = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const std::string numer = "EX/" + std::to_string(++n);
        const auto k = dokument(numer, p.kurs, p.tabela, p.rozlTyp);
        // The posting has to be made before the window opens, as it is the opening window that is
        // expected to show it.
        if (*p.walutaWpisu)
            zaksieguj(numer, p.rozlTyp, p.walutaWpisu, p.kursWpisu, p.kwotaPlnWpisu);
        auto okno = otworz(k);
        ASSERT_TRUE(okno->otwarte());
        auto& o = u.okno("Wprowadzanie różnic kursowych");
        EXPECT_EQ(u.odczytaj(o, "Waluta rozliczenia"), p.waluta);
        // Exactly one of the two rows is visible: the złoty sum for a payment in złoty, the rate
        // for one in euro.
        EXPECT_EQ(okno->Pole.kwotaPln->widoczna(), *p.kwotaPln != 0);
        EXPECT_EQ(okno->Pole.kurs->widoczna(), *p.kwotaPln == 0);
        if (*p.kwotaPln)
            EXPECT_EQ(u.odczytaj(o, "Kwota w PLN"), p.kwotaPln);
        else {
            EXPECT_EQ(okno->Pole.kurs->pobierzDana(), L(p.kurs)) << "the stored rate, not the day's";
            EXPECT_EQ(okno->Pole.kurs->tabela(), p.tabela);
            EXPECT_EQ(okno->Pole.kurs->dataTabeli(), Data::zDnia(2026, 4, 30));
        }
        EXPECT_EQ(u.odczytaj(o, "Zaksięgowano"), p.zaksiegowano);
        EXPECT_TRUE(okno->Pole.roznica->widoczna());
        // This is the remainder, not the whole difference: for the posted loss it is -6 - (-6) =
        // 0, and for the euro payment with nothing posted 435 - 430 = 5.
        EXPECT_EQ(u.odczytaj(o, "Różnica kursowa"), p.roznica);
        u.zrzut(o, "roznice_" + std::to_string(n) + ".png");
        // Said of the figure shown, and only of it; no other figure comes after OK.
        u.oczekuj(p.rodzaj, p.naOK, false, [&] { EXPECT_EQ(u.odczytaj(o, "Różnica kursowa"), p.roznica); });
        u.nacisnij(o, "OK");
        u.sprawdzOczekiwane();
        // OK leaves the window open after a refusal and closes it after the posting question is
        // answered no, so both outcomes are allowed here. An open one is destroyed because the
        // next row looks its window up by the same title.
        if (u.otwarte("Wprowadzanie różnic kursowych")) {
            EXPECT_EQ(u.odczytaj(o, "Różnica kursowa"), p.roznica);
            okno->destroy();
        }
    }
}

// OK reckons from what the fields hold, also when a key pressed it in a field that has not
// been left: the figure it checks and posts is the one then shown, and stays shown.
TEST_P(ZapisanaZaplata, OKSprawdzaPokazanaRoznice)
{
    auto okno = otworz(dokument("EX/1", "0", ""));
    auto& o = u.okno("Wprowadzanie różnic kursowych");
    // The field is not left, so the reckoning that goes with leaving it has not been done when F2
    // comes. OK has to take over the typed 424 itself: 424 - 430 = -6.
    u.wpiszNieOpuszczajac(o, "Kwota w PLN", "424");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", true,
              [&] { EXPECT_EQ(u.odczytaj(o, "Różnica kursowa"), "-6,00"); });
    u.klawisz(o, Klawisz::F2);
    auto& wpis = u.okno("Księgowanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(wpis, "Kwota"), "6,00");
    u.klawisz(wpis, Klawisz::F2);
    // Saving the entry ends the difference window as well, so the payment has to be opened again
    // to go on.
    EXPECT_FALSE(u.otwarte("Wprowadzanie różnic kursowych"));

    // Opened again the loss is posted; the sum, now found to be 440, leaves 16 to post, and the
    // notes add up with what was posted before.
    okno = otworz(KluczDokumentu{"ALFA", "EX/1", Data::zDnia(2026, 3, 2), BiezacyRokKsiegowy()});
    auto& o2 = u.okno("Wprowadzanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(o2, "Zaksięgowano"), "-6,00");
    u.wpiszNieOpuszczajac(o2, "Kwota w PLN", "440");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", true,
              [&] { EXPECT_EQ(u.odczytaj(o2, "Różnica kursowa"), "16,00"); });
    u.klawisz(o2, Klawisz::F2);
    auto& zysk = u.okno("Księgowanie różnic kursowych");
    // The full difference is now 440 - 430 = 10, and taking off the posted loss gives 10 - (-6) =
    // 16. The remainder is a gain, so it goes to account 700 although the earlier loss went to
    // 750.
    EXPECT_EQ(u.odczytaj(zysk, "Kwota"), "16,00");
    EXPECT_EQ(u.odczytaj(zysk, "Konto księgowe"), "700");
    u.klawisz(zysk, Klawisz::F2);
    // The account picks out the gain alone, since the loss was booked to 750.
    auto w = XQL("FROM WPISY WHERE ROK={1} AND KONTO={2}", {RokKsiegowy(), std::string("700")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w[NOTATKI], "Dodatnie różnice kursowe EX/1 (440,00 PLN - 100,00 EUR * 4,3000 PLN/EUR - -6,00 PLN "
                          "zaksięgowane wcześniej = 16,00 PLN)");
    // The posted entries are summed with their signs, -6 + 16 = 10, which is the whole difference
    // at 440 zł.
    EXPECT_EQ(RK::zaksiegowano("EX/1", Data::zDnia(2026, 5, 4), L("100"), "EUR"), Kwota::zl(L("10")));

    // A currency typed and not left: OK goes by it, not by the rows as they were.
    okno = otworz(dokument("EX/2", "4.35", "084/A/NBP/2026"));
    auto& o3 = u.okno("Wprowadzanie różnic kursowych");
    EXPECT_EQ(u.odczytaj(o3, "Różnica kursowa"), "5,00");
    u.wpiszNieOpuszczajac(o3, "Waluta rozliczenia", "PLN");
    u.oczekuj(RodzajDialogu::Niepowodzenie, "Pole \"Kwota w PLN\" musi być wypełnione.");
    u.klawisz(o3, Klawisz::F2);
    // The złoty row appears once OK has taken over the typed currency. Its sum is still empty, so
    // the difference falls from 5,00 to 0,00.
    EXPECT_TRUE(okno->Pole.kwotaPln->widoczna());
    EXPECT_EQ(u.odczytaj(o3, "Różnica kursowa"), "0,00");
    okno->destroy();
}

// Another workstation posts the payment's difference while this one's entry is open: the entry's
// save reads what was posted again in its transaction, writes nothing and says so.
TEST_P(ZapisanaZaplata, RoznicyZaksiegowanejWMiedzyczasieNieKsiegujeDrugiRaz)
{
    auto okno = otworz(dokument("EX/1", "0", ""));
    auto& o = u.okno("Wprowadzanie różnic kursowych");
    u.wpiszNieOpuszczajac(o, "Kwota w PLN", "424");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?");
    u.klawisz(o, Klawisz::F2);
    auto& wpis = u.okno("Księgowanie różnic kursowych");
    // The query is made anew at each call, so the same lambda can count the entries before and
    // after the refused save.
    const auto wpisyRoznic = [] {
        int n = 0;
        for (auto q =
                 XQL("FROM WPISY WHERE ROK={1} AND OPIS={2}", {RokKsiegowy(), std::string("Różnice kursowe EX/1")});
             q && q.XqlNext();)
            ++n;
        return n;
    };
    {
        // A separate work area plays the other workstation. It is confined to this block, so it is
        // gone before the open entry is saved.
        auto w = ObszarRoboczy::otworz("WPISY", BiezacyRokKsiegowy());
        w.RecAppend();
        w.ustaw(DATA, Data::zDnia(2026, 5, 4));
        w.ustaw(OPIS, "Różnice kursowe EX/1");
        // The amount below is a positive 6 and no account is given, yet the message reports -6,00
        // zł: the sign is read from these notes. Changing their wording would affect how posted
        // differences are recognised.
        w.ustaw(NOTATKI, "Ujemne różnice kursowe EX/1 (424,00 PLN - 100,00 EUR * 4,3000 PLN/EUR = -6,00 PLN)");
        w.ustaw(KWOTA, L("6"));
        w.RecUnlock();
    }
    // One entry at this point also proves that the open editor has not written anything yet.
    ASSERT_EQ(wpisyRoznic(), 1);
    // -6,00 is what the save finds on reading again, 0,00 is what had been posted when the entry
    // was opened. The two differ, so the entry is held back.
    u.oczekuj(RodzajDialogu::Niepowodzenie, "zostały w międzyczasie zaksięgowane na innym stanowisku: zaksięgowano "
                                            "-6,00 zł, a nie 0,00 zł. Wpis nie został zapisany");
    u.klawisz(wpis, Klawisz::F2);
    u.sprawdzOczekiwane();
    EXPECT_EQ(wpisyRoznic(), 1) << "the difference posted twice";
    // The refused entry stays on the screen, so what the user has filled in is not lost.
    EXPECT_TRUE(u.otwarte("Księgowanie różnic kursowych"));
    for (auto& w : Okno::otwarte())
        w->destroy();
}

// The payment window does the same for a new payment: the difference it posts after saving is
// the one its fields give when OK is pressed, and a złoty payment is stored at rate 0.
TEST_P(ZapisanaZaplata, OknoZaplatyPrzyOKGdzieJestKursor)
{
    DopiszKlienta("ALFA", "Alfa Sp. z o.o.", "Kraków");
    const WierszDokumentu w{
        .numerDok = "EX/9", .brutto = L("430"), .wartoscR = L("100"), .waluta = "EUR", .kurs = L("4.3")};
    DopiszWiersz("DZIENNIK", w);
    // The payment is entered here rather than read from the table, so the window is given the
    // document's key and not a payment row.
    auto okno = NowaZaplata::nowy(w.nazwaSkr, w.numerDok, w.data, KluczWiersza(w).rok);
    auto& o = u.okno("Wprowadzenie nowej zapłaty");
    u.wpisz(o, "Waluta rozliczenia", "PLN");
    u.wpiszNieOpuszczajac(o, "Kwota w PLN", "440");
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz wprowadzić nową zapłatę?");
    // The payment is confirmed first and the difference is asked about afterwards. At that moment
    // the field must show 440 - 100 * 4.3 = 10, although the sum was typed and not left.
    u.oczekuj(RodzajDialogu::Pytanie, "Czy chcesz teraz wprowadzić różnicę kursową?", false,
              [&] { EXPECT_EQ(u.odczytaj(o, "Różnica kursowa"), "10,00"); });
    u.klawisz(o, Klawisz::F2);
    // The payment is found although the difference was declined: the answer to the second question
    // does not undo the save.
    auto z = XQL("FROM ZAPLATK WHERE ROK={1} AND NUMER_DOK={2}", {RokKsiegowy(), w.numerDok});
    ASSERT_TRUE(z);
    // The zero rate is what the difference window later goes by to open this payment as one made
    // in złoty.
    EXPECT_TRUE(z[KURS].zero());
}

// googletest does not pass an instantiation on to a derived fixture, so this suite needs its own
// or its tests would not run.
NA_MAGAZYNACH(ZapisanaZaplata);

}   // namespace
