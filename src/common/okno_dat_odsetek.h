#pragma once
// OknoDatOdsetek: the dialog that asks for the two dates of an interest reckoning, a first and
// a last day, each preset and with its help text, then "OK" and "Anuluj". "OK" reads both dates
// and asks the caller's check: a refusal is shown as a failure and the dialog stays open with
// the dates as typed; otherwise the dialog closes and hands the dates on. "Anuluj" and Esc only
// close it. It returns at once; the focus starts on the first date.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/values/data.h"
#include "host/windows/okno_modalne.h"

class PoleDaty;

class OknoDatOdsetek : public OknoModalne {
public:
    // What the dialog says: its title and each date's label and help text.
    struct Opis {
        std::string tytul;
        std::string etykietaOd;
        std::string pomocOd;
        std::string etykietaDo;
        std::string pomocDo;
    };
    // The reason to refuse the dates, or nothing to accept them.
    using Sprawdzenie = std::function<std::optional<std::string>(const Data& od, const Data& do_)>;
    using Zatwierdzenie = std::function<void(const Data& od, const Data& do_)>;

    static std::shared_ptr<OknoDatOdsetek> pokaz(const Opis& opis, const Data& od, const Data& do_, Sprawdzenie sprawdz,
                                                 Zatwierdzenie zatwierdz, Okno* rodzic = nullptr);
    void ok();

private:
    PoleDaty* od_ = nullptr;
    PoleDaty* do_ = nullptr;
    Sprawdzenie sprawdz_;
    Zatwierdzenie zatwierdz_;
};
