#pragma once
// ZestawienieKompensat: the register of stored compensation documents ("Kompensaty"), one row
// per header, opening on the last. From here a compensation is started, previewed, printed or
// deleted with its lines; a delete leaves the payments that posting wrote, which the question
// says.

#include <memory>
#include <string>

#include "host/windows/plan.h"

class ZestawienieKompensat : public Plan {
public:
    // Builds and shows the register; nullptr when the window cannot open.
    static std::shared_ptr<ZestawienieKompensat> otworz(Okno* rodzic);

    // A new compensation document.
    void nowy(const std::string& tytul = "") override;
    // The current row's compensation as a preview; on an empty register, a new one.
    void podglad();
    void drukuj() override;
    void usun();

private:
    bool init(Okno* rodzic);
};

ROZ_EKSPORT const OpisKlasy* ZESTAWIENIEKOMPENSAT();
