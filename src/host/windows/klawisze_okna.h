#pragma once
// The keys a window offers beyond its buttons' own: Alt with a letter for every button and
// check box that has no key, and F1 for the help of the field with the focus or, where it has
// none, the list of the window's keys. Qt side only, for the windows layer.

#include <QAbstractButton>
#include <QString>
#include <QWidget>

// Gives each button and check box of the window without a key of its own the first free
// letter of its caption ("&Wczytaj": Alt+W), top to bottom and left to right; the letters a
// window already marks stay. Calling it again changes nothing.
void NadajLitery(QWidget* okno);
// The property of a window's own key (a QShortcut) that names it in the list of keys.
inline constexpr const char* WlasnoscOpisuKlawisza = "rozOpisKlawisza";
// The window's keys, one a line: "F2 – Zapłata", "Alt+W – Wczytaj", then its own keys that
// have a name: "F7 – Pokaż albo ukryj tabelę zapłat".
QString KlawiszeOkna(QWidget* okno);
// The key that presses the button: the one its caption shows ("F2"), its letter ("Alt+W"), or
// the key given to a button without a caption ("F7", "↓ w polu"); empty when no key reaches it.
// A button pressed from its field is reached only while that field can take the focus.
QString KlawiszPrzycisku(QAbstractButton* przycisk);
// The properties by which a button without a caption names its key, and the field it is
// pressed from.
inline constexpr const char* WlasnoscKlawiszaPrzycisku = "rozKlawiszPrzycisku";
inline constexpr const char* WlasnoscPolaPrzycisku = "rozPolePrzycisku";
// The caption as it reads, without the "&" that marks its letter.
QString BezLitery(const QString& tekst);
// What F1 shows: the help text of the control with the focus, else the window's keys.
void PokazPomoc(QWidget* okno);
