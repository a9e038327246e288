/*
 * Turns the bytes of an MT940 statement file into statements with their balances and operations.
 * The entry point refuses a file it cannot read as text, drops the CRs and hands the rest to the
 * parser, which takes one line at a time from a cursor and chooses the handling by the line's tag.
 * An operation stays open after its :61: line so that the :86: details behind it can still be
 * added, and is stored only when a later field or the end of the text closes it. Errors inside
 * fields are collected with their line numbers, and reading goes on.
 */
#include "bank/czytnik_mt940.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "bank/pole_61.h"
#include "bank/szczegoly_86.h"
#include "host/values/tekst.h"

namespace {

struct Linia {
    std::string_view tekst;
    int numer = 0;
};

// The lines of a text whose CRs are gone, one at a time, empty ones skipped.
class Kursor {
public:
    // Only a view is kept, so the text must outlive the cursor and the lines it gives.
    explicit Kursor(std::string_view t) : t_(t) {}

    // Lines of nothing but blanks count as empty.
    std::optional<Linia> podglad()
    {
        for (;;) {
            if (p_ >= t_.size())
                return std::nullopt;
            const std::size_t koniec = std::min(t_.find('\n', p_), t_.size());
            const std::string_view l = t_.substr(p_, koniec - p_);
            if (l.find_first_not_of(' ') != std::string_view::npos)
                return Linia{l, numer_};
            // Skipped lines are counted too, so the numbers match the file: in "a\n\nb" the line
            // "b" is number 3.
            p_ = koniec + 1;
            ++numer_;
        }
    }

    std::optional<Linia> nastepna()
    {
        auto l = podglad();
        if (l) {
            // podglad() has left p_ at the start of this line, so its length plus the LF leads to
            // the next one. After a last line without LF p_ ends one past the text, which the >=
            // test in podglad() accepts.
            p_ += l->tekst.size() + 1;
            ++numer_;
            ostatnia_ = l->numer;
        }
        return l;
    }

    // The number of the last line taken.
    int ostatnia() const { return ostatnia_; }

    // The next line when it continues the field before it: no tag, no end of the message.
    std::optional<Linia> kontynuacja()
    {
        // The line is only looked at first; when it belongs to something else it stays in place
        // for the main loop.
        auto l = podglad();
        if (!l || l->tekst.starts_with(':') || l->tekst.starts_with("-}") || l->tekst.starts_with('{')
            || l->tekst.substr(0, l->tekst.find_last_not_of(' ') + 1) == "-")
            return std::nullopt;
        return nastepna();
    }

private:
    std::string_view t_;
    std::size_t p_ = 0;
    int numer_ = 1;
    int ostatnia_ = 0;
};

std::string_view przytnij(std::string_view t)
{
    const std::size_t od = t.find_first_not_of(' ');
    // A text of blanks alone must leave here, as the length below would be computed from npos.
    if (od == std::string_view::npos)
        return {};
    return t.substr(od, t.find_last_not_of(' ') - od + 1);
}

// ":60F:C260203PLN12345,67": mark, day, currency, amount with at most two decimals ("1000,"
// has none); nullopt when it is not that.
std::optional<SaldoWyciagu> saldo(std::string_view t)
{
    t = przytnij(t);
    // One mark, six digits of the day, three letters of currency and at least one character of
    // amount make 11; the fixed positions used below rely on this.
    if (t.size() < 11 || (t[0] != 'C' && t[0] != 'D'))
        return std::nullopt;
    const std::string_view d = t.substr(1, 6);
    if (d.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // Two-digit years are all taken as 20xx: 260203 gives 2026-02-03. An impossible day, such as
    // 260231, leaves this empty and is refused below.
    const auto dzien = Data::sprobuj(2000 + (d[0] - '0') * 10 + (d[1] - '0'), (d[2] - '0') * 10 + (d[3] - '0'),
                                     (d[4] - '0') * 10 + (d[5] - '0'));
    const std::string_view waluta = t.substr(7, 3);
    if (std::any_of(waluta.begin(), waluta.end(), [](char c) { return c < 'A' || c > 'Z'; }))
        return std::nullopt;
    std::string kwota(t.substr(10));
    // Exactly one comma is required, with a digit before it and at most two after. In "12345,67"
    // the size 8 less the position 5 is 3, which passes; "1,234" gives 4 and is refused.
    const std::size_t przecinek = kwota.find(',');
    if (kwota.empty() || kwota.size() > 20 || kwota.find_first_not_of("0123456789,") != std::string::npos
        || przecinek == 0 || przecinek == std::string::npos || kwota.find(',', przecinek + 1) != std::string::npos
        || kwota.size() - przecinek > 3)
        return std::nullopt;
    kwota[przecinek] = '.';
    // "1000," has become "1000." and goes on as "1000.0".
    if (kwota.ends_with('.'))
        kwota += '0';
    const auto n = Liczba::sprobuj(kwota);
    if (!dzien || !n)
        return std::nullopt;
    // A debit balance is kept as a negative number.
    return SaldoWyciagu{*dzien, std::string(waluta), t[0] == 'D' ? -*n : *n};
}

// The operation begun by the last :61: line, waiting for its details. It is opened even when that
// line could not be read; poprawna then stays false and keeps it out of the statement.
struct Otwarta {
    int linia = 0;
    bool poprawna = false;
    // An index, not a pointer, because adding a statement may move the vector's elements.
    std::size_t wyciag = 0;
    Data data;
    Liczba kwota;
    Szczegoly86 szczegoly;
};

class Rozbior {
public:
    Rozbior(std::string_view tekst, StronaKodowa strona) : kursor_(tekst), strona_(strona) {}

    OdczytWyciagu czytaj();

private:
    // Fields may come before any :20: or :25:; the first that needs a statement creates it here.
    Wyciag& biezacy()
    {
        if (w_.wyciagi.empty())
            w_.wyciagi.emplace_back();
        return w_.wyciagi.back();
    }
    void zamknij();
    // One line's field; false when its tag is none of a statement's.
    bool pole(const Linia& l, std::string_view znacznik, std::string_view reszta);
    void operacja(const Linia& l, std::string_view reszta);
    void szczegoly(std::string_view reszta);
    // A balance line's figures; one that cannot be read is an error naming its line.
    std::optional<SaldoWyciagu> saldoZLinii(const Linia& l, std::string_view reszta);
    // A statement that has its opening balance and ends without its closing one was cut.
    void sprawdzKoniec(const Wyciag& w);
    std::string tekst(std::string_view bajty) const { return OdkodujTekst(bajty, strona_); }

    Kursor kursor_;
    StronaKodowa strona_;
    OdczytWyciagu w_;
    std::optional<Otwarta> otwarta_;
    bool poSaldzie_ = false;   // after a closing balance, before the next operation
};

// Stores the open operation, if there is one and its :61: line was good. Calling it with nothing
// open does nothing, so every field that ends an operation can call it first.
void Rozbior::zamknij()
{
    if (!otwarta_)
        return;
    if (otwarta_->poprawna) {
        OperacjaBankowa o;
        o.linia = otwarta_->linia;
        o.data = otwarta_->data;
        o.kwota = otwarta_->kwota;
        o.opis = tekst(otwarta_->szczegoly.opis);
        o.tytul = tekst(otwarta_->szczegoly.tytul);
        o.uwagi = tekst(otwarta_->szczegoly.uwagi);
        w_.wyciagi[otwarta_->wyciag].operacje.push_back(std::move(o));
    }
    otwarta_.reset();
}

void Rozbior::operacja(const Linia& l, std::string_view reszta)
{
    // At most three further lines are joined, so a damaged field cannot swallow the rest of the
    // file.
    constexpr int MaksDalszych = 3;
    std::string t(reszta);
    Pole61 p = Pole61::czytaj(t);
    for (int dalsze = 0; dalsze < MaksDalszych; ++dalsze) {
        // A line cut before its amount goes on; one that ends inside its amount only when the
        // next line plainly carries on the digits.
        const auto nastepna = kursor_.podglad();
        if (!nastepna || nastepna->tekst.empty())
            break;
        const char c = nastepna->tekst.front();
        const bool cyfry = (c >= '0' && c <= '9') || c == ',' || c == '.';
        if (!(p.stan == Pole61::Stan::Urwane || (p.stan == Pole61::Stan::MozeDalej && cyfry)))
            break;
        const auto dalej = kursor_.kontynuacja();
        if (!dalej)
            break;
        // Padding at the end of the cut line would otherwise split the joined field. The whole
        // text is then parsed again from its start, since the cut may fall anywhere in it.
        t.erase(t.find_last_not_of(' ') + 1);
        t.append(dalej->tekst);
        p = Pole61::czytaj(t);
    }
    // Makes sure a statement exists before its index is taken as size() - 1.
    biezacy();
    // Opened before the state is checked, so that the :86: lines of a bad operation go to it and
    // are dropped with it instead of landing in the statement's information.
    otwarta_.emplace();
    otwarta_->linia = l.numer;
    otwarta_->wyciag = w_.wyciagi.size() - 1;
    if (p.stan == Pole61::Stan::Urwane)
        w_.dodajBlad("Linia " + std::to_string(l.numer) + ": pole :61: kończy się przed kwotą operacji.");
    else if (p.stan == Pole61::Stan::Blad)
        w_.dodajBlad("Linia " + std::to_string(l.numer) + ": " + p.blad + ".");
    else {
        otwarta_->poprawna = true;
        otwarta_->data = p.data;
        otwarta_->kwota = p.kwota;
    }
}

void Rozbior::szczegoly(std::string_view reszta)
{
    // The continuation lines are taken before deciding whose details they are; left in the cursor,
    // they would reach the main loop as lines without a tag.
    std::vector<std::string_view> dalsze;
    while (const auto l = kursor_.kontynuacja())
        dalsze.push_back(l->tekst);
    if (otwarta_ && !poSaldzie_) {
        otwarta_->szczegoly.dodaj(reszta, dalsze);
        return;
    }
    // The lines of one field are joined with nothing between them, while separate :86: fields of
    // the statement are parted by a line break.
    std::string calosc(reszta);
    for (const std::string_view l : dalsze)
        calosc.append(l);
    Wyciag& w = biezacy();
    w.informacja += (w.informacja.empty() ? "" : "\n") + tekst(calosc);
}

std::optional<SaldoWyciagu> Rozbior::saldoZLinii(const Linia& l, std::string_view reszta)
{
    auto s = saldo(reszta);
    if (s)
        s->linia = l.numer;
    else
        w_.dodajBlad("Linia " + std::to_string(l.numer) + ": niepoprawne saldo \u201e" + tekst(przytnij(reszta))
                     + "\u201d.");
    return s;
}

void Rozbior::sprawdzKoniec(const Wyciag& w)
{
    // A statement without an opening balance is not checked, as some files carry none.
    if (w.saldoPoczatkowe && !w.saldoKoncowe)
        w_.dodajBlad("Linia " + std::to_string(w.liniaKonca)
                     + ": tu wyciąg się kończy, a nie ma salda końcowego (:62F:); plik jest ucięty.");
}

bool Rozbior::pole(const Linia& l, std::string_view znacznik, std::string_view reszta)
{
    if (znacznik == ":20:") {
        zamknij();
        // The previous statement is checked while it is still the last one. Its liniaKonca does
        // not yet include this :20: line, so the error names the line where that statement ended.
        if (!w_.wyciagi.empty())
            sprawdzKoniec(w_.wyciagi.back());
        w_.wyciagi.emplace_back();
        poSaldzie_ = false;
    } else if (znacznik == ":25:") {
        // Closing comes first because the test below reads operacje, which must already hold the
        // pending operation.
        zamknij();
        // A :25: right after :20: fills the statement just begun; one that follows an account or
        // operations begins another. Files without :20: are thus still divided by account.
        if (w_.wyciagi.empty() || !w_.wyciagi.back().konto.empty() || !w_.wyciagi.back().operacje.empty()) {
            if (!w_.wyciagi.empty())
                sprawdzKoniec(w_.wyciagi.back());
            w_.wyciagi.emplace_back();
        }
        w_.wyciagi.back().konto = tekst(przytnij(reszta));
        w_.wyciagi.back().liniaKonta = l.numer;
    } else if (znacznik == ":61:") {
        zamknij();
        poSaldzie_ = false;
        operacja(l, reszta);
    } else if (znacznik == ":86:") {
        szczegoly(reszta);
    } else if (znacznik == ":60F:" || znacznik == ":60M:") {
        zamknij();
        const auto s = saldoZLinii(l, reszta);
        // The first opening balance that can be read stays, while a later closing balance replaces
        // the earlier one. A statement sent in several parts so keeps its outer balances.
        if (!biezacy().saldoPoczatkowe)
            biezacy().saldoPoczatkowe = s;
    } else if (znacznik == ":62F:" || znacznik == ":62M:" || znacznik == ":64:" || znacznik == ":65:") {
        zamknij();
        // The figures of :64: and :65: are not read; these fields only end the operations, so that
        // an :86: after them describes the statement.
        if (znacznik.starts_with(":62"))
            biezacy().saldoKoncowe = saldoZLinii(l, reszta);
        poSaldzie_ = true;
    } else if (znacznik != ":28C:" && znacznik != ":28:" && znacznik != ":21:") {
        // An unknown tag closes nothing, so details that follow it still reach the open operation.
        return false;
    }
    return true;
}

OdczytWyciagu Rozbior::czytaj()
{
    bool znaczniki = false;   // any field of a statement at all
    while (const auto l = kursor_.nastepna()) {
        // The search starts past the tag's own first colon: ":61:2602..." gives the tag ":61:" and
        // the rest after it. A line without a second colon has an empty tag, which matches no
        // field.
        const std::size_t dwukropek = l->tekst.size() > 1 ? l->tekst.find(':', 1) : std::string_view::npos;
        const std::string_view znacznik =
            dwukropek == std::string_view::npos ? std::string_view() : l->tekst.substr(0, dwukropek + 1);
        if (pole(*l, znacznik, l->tekst.substr(znacznik.size())))
            znaczniki = true;
        if (!w_.wyciagi.empty()) {
            Wyciag& w = w_.wyciagi.back();
            if (w.liniaPoczatku == 0)
                w.liniaPoczatku = l->numer;
            // Taken from the cursor and not from l, because the field may have consumed
            // continuation lines.
            w.liniaKonca = kursor_.ostatnia();
        }
    }
    // No further field comes to close the last operation, and it must be stored before the result
    // is given away.
    zamknij();
    if (!w_.wyciagi.empty())
        sprawdzKoniec(w_.wyciagi.back());
    if (!znaczniki)
        w_.dodajBlad("Plik nie jest wyciągiem MT940: nie ma w nim żadnego z pól :20:, :25:, :61:, :86:.");
    return std::move(w_);
}

// The first line that holds a byte sequence UTF-8 does not have.
int liniaBezUtf8(std::string_view bajty)
{
    int linia = 1;
    for (std::size_t p = 0; p < bajty.size();) {
        const std::size_t koniec = std::min(bajty.find('\n', p), bajty.size());
        // Lines can be checked one by one because the LF byte is never part of a longer UTF-8
        // sequence.
        if (!PoprawnyUtf8(bajty.substr(p, koniec - p)))
            return linia;
        p = koniec + 1;
        ++linia;
    }
    return linia;
}

}   // namespace

OdczytWyciagu CzytnikMT940::czytaj(std::string_view bajty, StronaKodowa strona)
{
    OdczytWyciagu w;
    if (bajty.size() > MaksRozmiarPliku) {
        w.dodajBlad("Plik ma ponad " + std::to_string(MaksRozmiarPliku >> 20) + " MB; to nie jest wyciąg do importu.");
        return w;
    }
    // Tested before the zero bytes, which UTF-16 text is usually full of, so that the message can
    // name the real cause.
    if (bajty.starts_with("\xFF\xFE") || bajty.starts_with("\xFE\xFF")) {
        w.dodajBlad("Plik jest zapisany w kodowaniu UTF-16; zapisz go w UTF-8, Windows-1250 albo OEM 852.");
        return w;
    }
    if (std::memchr(bajty.data(), '\0', bajty.size())) {
        w.dodajBlad("Plik nie jest plikiem tekstowym (zawiera bajty zerowe).");
        return w;
    }
    // A byte-order mark can only be UTF-8's, whatever was chosen; it is no part of the first line.
    if (bajty.starts_with("\xEF\xBB\xBF"))
        bajty.remove_prefix(3);
    // With lines ended by CR alone the whole file would be one line that holds nothing.
    if (const std::size_t cr = bajty.find("\r:"); cr != std::string_view::npos) {
        // The lines before the first such CR may still end in LF, so they are counted to give the
        // line number.
        const auto linia = 1 + std::count(bajty.begin(), bajty.begin() + static_cast<std::ptrdiff_t>(cr), '\n');
        w.dodajBlad("Linia " + std::to_string(linia)
                    + ": linie pliku kończą się samym znakiem CR; zapisz go z końcami linii LF albo CR LF.");
        return w;
    }
    // Bytes that are no UTF-8 would be stored garbled: the file is in another encoding.
    if (strona == StronaKodowa::Utf8 && !PoprawnyUtf8(bajty)) {
        w.dodajBlad("Linia " + std::to_string(liniaBezUtf8(bajty))
                    + ": plik nie jest zapisany w UTF-8; wybierz kodowanie Windows-1250 albo OEM 852.");
        return w;
    }
    if (bajty.find('\r') == std::string_view::npos)
        return Rozbior(bajty, strona).czytaj();
    // Only the CRs go and each LF stays, so line numbers still match the file. The parser holds
    // views into this string, which therefore has to live until czytaj() returns.
    std::string bezCr;
    bezCr.reserve(bajty.size());
    for (std::size_t p = 0; p < bajty.size();) {
        const std::size_t cr = std::min(bajty.find('\r', p), bajty.size());
        bezCr.append(bajty.substr(p, cr - p));
        p = cr + 1;
    }
    return Rozbior(bezCr, strona).czytaj();
}
