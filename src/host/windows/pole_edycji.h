#pragma once
// PoleEdycji: the base of every field a user types or picks a value in. A value set by the
// program is never cut to the field's typing limit and runs no change block; a value the user
// changes runs `bZmiana` when the field is left. A field refuses what it cannot hold (an
// impossible date, letters in an amount, too many digits) and says why.

#include <functional>
#include <string>

#include "host/windows/kontrolka.h"

class PoleEdycji : public Kontrolka {
public:
    void wymagane(bool tak = true) { wymagane_ = tak; }
    bool czyWymagane() const { return wymagane_; }
    // Nothing entered.
    virtual bool pusta() const = 0;
    // What the user typed can be read; otherwise `powod` says why not, in Polish.
    virtual bool poprawna(std::string& powod) const;
    // The caption of the label beside the field, for messages and for tests.
    void ustawEtykiete(std::string etykieta) { etykieta_ = std::move(etykieta); }
    const std::string& etykieta() const { return etykieta_; }

    // Runs after the user changed the value, when the field is left or the choice is made.
    std::function<void()> bZmiana;
    // Runs when the field is left.
    std::function<void()> bWyjscie;

    // Called by the widget: the user's change, once per change.
    virtual void zgloszZmiane();
    void zgloszWyjscie() const;

protected:
    using Kontrolka::Kontrolka;

private:
    bool wymagane_ = false;
    std::string etykieta_;
};
