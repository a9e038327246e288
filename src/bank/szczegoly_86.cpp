#include "bank/szczegoly_86.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view Separatory = "~^<?";

bool cyfra(char c)
{
    return c >= '0' && c <= '9';
}

// A printable mark that is neither letter nor digit; bytes above 127 are letters of some page.
bool znakSeparatora(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b < 0x7F && !cyfra(c) && !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

bool dwieCyfry(std::string_view t, std::size_t od)
{
    return t.size() >= od + 2 && cyfra(t[od]) && cyfra(t[od + 1]);
}

// The separator that a ":86:" line shows itself: "~00…" or a transaction code and "~00…".
char separatorLinii(std::string_view t)
{
    if (!t.empty() && Separatory.find(t[0]) != std::string_view::npos && dwieCyfry(t, 1))
        return t[0];
    if (t.size() >= 6 && cyfra(t[0]) && cyfra(t[1]) && cyfra(t[2]) && Separatory.find(t[3]) != std::string_view::npos
        && dwieCyfry(t, 4))
        return t[3];
    return 0;
}

// Trailing filler bytes dropped; a value of nothing but fillers and blanks is empty.
std::string_view bezWypelnienia(std::string_view t)
{
    if (t.find_first_not_of("\xFF ") == std::string_view::npos)
        return {};
    while (!t.empty() && t.back() == '\xFF')
        t.remove_suffix(1);
    return t;
}

bool kodRodzaju(std::string_view t)
{
    constexpr std::array<std::string_view, 5> kody = {"034", "094", "020", "073", "940"};
    return std::ranges::any_of(kody, [t](std::string_view kod) { return t.starts_with(kod); });
}

// Walks subfields in order, sending each value where its code says.
class Podpola {
public:
    explicit Podpola(Szczegoly86& cel) : cel_(cel) {}

    // The text after a separator: the code, then the value.
    void podpole(std::string_view t)
    {
        const std::string_view wartosc = bezWypelnienia(t.size() > 2 ? t.substr(2) : std::string_view());
        if (pierwsze_) {
            pierwsze_ = false;
            cel_.opis.assign(wartosc);
            ostatni_ = &cel_.opis;
            return;
        }
        const int kod = dwieCyfry(t, 0) ? (t[0] - '0') * 10 + (t[1] - '0') : -1;
        if (kod >= 20 && kod <= 26)
            ostatni_ = &cel_.tytul;
        else if (kod == 27 || kod == 28 || kod == 29 || kod == 32 || kod == 33)
            ostatni_ = &cel_.uwagi;
        else
            ostatni_ = nullptr;
        if (ostatni_)
            ostatni_->append(wartosc);
    }

    // Splits `t` at every `separator` from its first one on; what stands before it continues
    // the last subfield (the first line's transaction code has none and is dropped).
    void linia(std::string_view t, char separator)
    {
        const std::size_t pierwszy = separator ? t.find(separator) : std::string_view::npos;
        const std::string_view przed = t.substr(0, pierwszy);
        if (ostatni_ && !przed.empty())
            ostatni_->append(bezWypelnienia(przed));
        if (pierwszy == std::string_view::npos)
            return;
        std::size_t p = pierwszy + 1;
        for (;;) {
            const std::size_t nastepny = t.find(separator, p);
            podpole(t.substr(p, nastepny == std::string_view::npos ? std::string_view::npos : nastepny - p));
            if (nastepny == std::string_view::npos)
                return;
            p = nastepny + 1;
        }
    }

private:
    Szczegoly86& cel_;
    bool pierwsze_ = true;
    std::string* ostatni_ = nullptr;
};

}   // namespace

void Szczegoly86::dodaj(std::string_view pierwsza, const std::vector<std::string_view>& dalsze)
{
    char separator = separatorLinii(pierwsza);
    if (!separator && !dalsze.empty() && !dalsze.front().empty() && znakSeparatora(dalsze.front().front()))
        separator = dalsze.front().front();

    if (!separator) {
        if (dalsze.empty()) {
            if (!kodRodzaju(pierwsza))
                tytul.assign(bezWypelnienia(pierwsza));
            return;
        }
        const bool samKod = pierwsza.size() == 3 && cyfra(pierwsza[0]) && cyfra(pierwsza[1]) && cyfra(pierwsza[2]);
        tytul.assign(samKod ? std::string_view() : bezWypelnienia(pierwsza));
        for (const std::string_view l : dalsze)
            tytul.append(bezWypelnienia(l));
        return;
    }

    Podpola podpola(*this);
    podpola.linia(pierwsza, separator);
    for (const std::string_view l : dalsze) {
        const bool wlasny =
            !l.empty() && (l.front() == separator || Separatory.find(l.front()) != std::string_view::npos);
        podpola.linia(l, wlasny ? l.front() : separator);
    }
}
