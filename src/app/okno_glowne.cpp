#include "app/okno_glowne.h"

#include <QLabel>

OknoGlowne::OknoGlowne(const std::string& tytulModulu, const std::string& firma, int rok)
{
    setWindowTitle(QString::fromStdString(tytul(tytulModulu, firma, rok)));
    auto* napis = new QLabel(QString::fromStdString(firma + "\nRok księgowy " + std::to_string(rok)), this);
    napis->setAlignment(Qt::AlignCenter);
    setCentralWidget(napis);
    resize(1024, 700);
}

std::string OknoGlowne::tytul(const std::string& tytulModulu, const std::string& firma, int rok)
{
    return tytulModulu + " \u2013 " + firma + " \u2013 " + std::to_string(rok);
}
