#pragma once
// The firm's cash numbering, FIRMA.NUM_KASY: 0 yearly (one sequence per symbol in the year,
// MIESIAC 0), 1 monthly (one per symbol and month, MIESIAC the month). Read afresh at each call,
// so a change in the firm's settings shows at once; 0 when the firm has no record yet.

int SposobNumeracjiKasy();
