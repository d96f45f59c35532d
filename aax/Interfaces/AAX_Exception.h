#pragma once

// Failures inside the binding: the exception classes and the result holder that raises them.
#include "AAX_CheckedResult.h"
#include "AAX_ExceptionAny.h"
#include "AAX_ExceptionResultError.h"
