#pragma once
// The layout of a printout on pages: a list with its heads, paragraphs, totals and signatures,
// or a letter around one, or forms laid one under another. Not a public header.

#include <functional>

#include <QPagedPaintDevice>
#include <QPainter>

#include "host/print/wydruk.h"

// Lays the printout out on the pages of the painter's device and draws it; `nowaStrona` starts
// the next page. Returns the number of pages.
int RysujWydruk(const Wydruk& w, QPainter* p, QPagedPaintDevice* urzadzenie, const std::function<bool()>& nowaStrona);
// A4 with margins of 15 mm, landscape or portrait.
void UstawStrone(QPagedPaintDevice& u, bool poziomo);
