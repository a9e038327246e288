#pragma once
// The printout of a list as it stands is the host's, beside its other printouts.

#include "host/print/wydruk_listy.h"
