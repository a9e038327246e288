#pragma once
// The layout of a printout on pages: a list with its heads, paragraphs, totals and signatures,
// or a letter around one, or forms laid one under another; and the drawing of that layout on a
// printer or a PDF. Not a public header.

#include <functional>

#include <QPagedPaintDevice>
#include <QPainter>

#include "host/print/wydruk.h"

// Lays the printout out on A4 pages, in landscape when it asks for it or its columns need it.
UkladWydruku UlozWydruk(const Wydruk& w);
// Forms one under another, as many to a page as fit.
UkladWydruku UlozFormularze(const Wydruk& w);
// Draws the layout on the pages of the painter's device; `nowaStrona` starts the next page.
// False when a page could not be started.
bool RysujUklad(const UkladWydruku& u, QPainter* p, QPagedPaintDevice* urzadzenie,
                const std::function<bool()>& nowaStrona);
// A4 with margins of 15 mm, landscape or portrait.
void UstawStrone(QPagedPaintDevice& u, bool poziomo);

// The printable area of an A4 page within its margins, in millimetres.
inline constexpr double MarginesStrony = 15;
inline constexpr double KrotszyBokStrony = 210 - 2 * MarginesStrony;
inline constexpr double DluzszyBokStrony = 297 - 2 * MarginesStrony;
