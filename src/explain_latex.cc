// The explanation as a LaTeX fragment for worksheets.
#include "explain_output.h"
