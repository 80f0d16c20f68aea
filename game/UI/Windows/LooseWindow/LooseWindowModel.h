#pragma once

#include "UI/MVP/Observable.h"

// The defeat window shows nothing that changes.
class LooseWindowModel : public Observable {};
