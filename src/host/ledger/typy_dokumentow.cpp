/*
 * Looks document types up by code in one constant table, and separately reads a ledger column
 * number out of an account's text. The split-payment test and the transaction-type text both go
 * through TypDokumentuOKodzie and handle its nullptr themselves, so an unlisted code gives false
 * or an empty string.
 */
#include "host/ledger/typy_dokumentow.h"

#include <algorithm>

#include "host/values/tekst.h"

namespace {

// The ledger's columns run from 1 (entry number) to 17 (remarks).
constexpr int OstatniaKolumnaKsiazki = 17;

}   // namespace

const std::vector<TypDokumentu>& TypyDokumentow()
{
    // Split payment is the domestic invoice marked "mechanizm podzielonej płatności"; foreign
    // trade and reverse charge carry no Polish VAT to split.
    static const std::vector<TypDokumentu> typy = {
        {0, "Krajowa", "Sprzedaż krajowa", "Zakup krajowy", false},
        {1, "Krajowa z MPP", "Sprzedaż z MPP", "Zakup z MPP", true},
        {2, "Wewnątrzwspólnotowa", "Dostawa wewnątrzwspólnotowa", "Nabycie wewnątrzwspólnotowe", false},
        {3, "Eksport i import", "Eksport towarów", "Import towarów", false},
        {4, "Usługi zagraniczne", "Eksport usług", "Import usług", false},
        {5, "Odwrotne obciążenie", "Sprzedaż z odwrotnym obciążeniem", "Zakup z odwrotnym obciążeniem", false},
    };
    return typy;
}

const TypDokumentu* TypDokumentuOKodzie(int typFakt)
{
    // Bound by reference because the returned pointer leads into this vector: a copy would leave
    // it dangling, while the static table lasts until the program ends.
    const auto& typy = TypyDokumentow();
    const auto it = std::find_if(typy.begin(), typy.end(), [&](const TypDokumentu& t) { return t.kod == typFakt; });
    return it == typy.end() ? nullptr : &*it;
}

bool FunkcjeMagazynu::MechanizmPodzielonejPlatnosci(int typFakt)
{
    const auto* typ = TypDokumentuOKodzie(typFakt);
    return typ && typ->podzielona;
}

std::string PoleTypuTransakcji::typTransakcji(int typFakt, int rejestr)
{
    const auto* typ = TypDokumentuOKodzie(typFakt);
    if (!typ)
        return {};
    return rejestr == 1 ? typ->sprzedaz : rejestr == 5 ? typ->zakup : typ->nazwa;
}

int FunkcjeKsiegowe::kolumnaKsiazki(const std::string& ksiega)
{
    std::string t = Przytnij(ksiega);
    if (!t.empty() && (t[0] == 'K' || t[0] == 'k'))
        t = Przytnij(t.substr(1));
    // At most two digits get past this test, so stoi can neither throw nor overflow. "K13" arrives
    // as "13" and gives 13; "18" passes here but becomes 0 at the range check.
    if (t.empty() || t.size() > 2 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    const int kolumna = std::stoi(t);
    return kolumna >= 1 && kolumna <= OstatniaKolumnaKsiazki ? kolumna : 0;
}
