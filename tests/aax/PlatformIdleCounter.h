#pragma once

// This test program supplies the plug-in's idle work: it only counts how often it runs.
int platformIdleCalls() noexcept;
