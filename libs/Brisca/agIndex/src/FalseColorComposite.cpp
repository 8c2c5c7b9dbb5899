#include "agIndex/FalseColorComposite.h"
