#pragma once

// Heap allocations made through the global operator new since the benchmark program started.
// The benchmarks share one replacement of operator new (AllocationCounter.cpp).
long AllocationCount();
