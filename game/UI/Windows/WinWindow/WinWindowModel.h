#pragma once

#include "UI/MVP/Observable.h"

// The win window shows nothing that changes.
class WinWindowModel : public Observable {};
