/*
 * Writes the tests' fixture rows straight into the tables and turns printed PDFs into searchable
 * text. The table writers share one order: open, append or lock a record, set its fields, unlock.
 */
#include "settlements/rozrachunki_testowe.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "host/tables/obszar.h"
#include "host/tables/pola.h"

void DopiszFormyZaplaty()
{
    auto f = OtworzZbior("FZAPLATY");
    for (const auto& [nazwa, dokument] : {std::pair{"przelew", 1}, std::pair{"gotówka", 2}}) {
        f.RecAppend();
        f.ustaw(NAZWA, std::string(nazwa));
        f.ustaw(DOKUMENT, Liczba(dokument));
        f.RecUnlock();
    }
}

void UstawFirme(const std::string& nazwa, const std::string& nip, bool czyVat)
{
    auto f = OtworzZbior("FIRMA");
    // A record already there is rewritten, so a test can switch the VAT flag midway without adding
    // a second firm.
    if (f)
        f.ForceRecLock();
    else
        f.RecAppend();
    f.ustaw(NAZWAPELNA, nazwa);
    f.ustaw(ULICA, std::string("Długa"));
    f.ustaw(NRDOMU, std::string("5"));
    f.ustaw(KOD, std::string("00-950"));
    f.ustaw(MIEJSCOWOS, std::string("Warszawa"));
    f.ustaw(NIP, nip);
    f.ustaw(CZY_VAT, czyVat);
    f.RecUnlock();
}

void UstawTypDokumentu(const std::string& tabela, std::int64_t rekord, int typFakt, const Liczba& vat)
{
    auto t = OtworzZbior(tabela);
    t.idzDo(rekord);
    t.ForceRecLock();
    t.ustaw(TYP_FAKT, Liczba(typFakt));
    t.ustaw(VAT, vat);
    t.RecUnlock();
}

std::string TekstPdf(const std::string& pdf)
{
    const std::string txt = pdf + ".txt";
    // -layout keeps a printed row on one text line, which tests rely on when they cut a row at its
    // newline. A failed conversion gives an empty text.
    if (std::system(("pdftotext -layout '" + pdf + "' '" + txt + "'").c_str()) != 0)
        return "";
    std::FILE* f = std::fopen(txt.c_str(), "rb");
    std::string t;
    char bufor[4096];
    // Appends by count, as the buffer has no terminator: 5000 bytes come as 4096, then 904, then 0
    // ends the loop.
    for (std::size_t n; (n = std::fread(bufor, 1, sizeof bufor, f)) > 0;)
        t.append(bufor, n);
    std::fclose(f);
    return t;
}

std::string KatalogZrzutow()
{
    const char* z = std::getenv("ROZ_ZRZUTY");
    // Unset and empty both mean that nothing is kept; a std::string must not be built from null.
    return z ? std::string(z) : std::string();
}

void ZachowajWydruk(const std::string& pdf, const std::string& nazwa)
{
    // One test may save the same name twice, and copy_file would throw on the second without
    // overwriting.
    if (const std::string z = KatalogZrzutow(); !z.empty())
        std::filesystem::copy_file(pdf, z + "/" + nazwa, std::filesystem::copy_options::overwrite_existing);
}
