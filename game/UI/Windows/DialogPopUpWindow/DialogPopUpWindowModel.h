#pragma once

#include "UI/MVP/Observable.h"

#include <string>

// What the dialog window shows.
class DialogPopUpWindowModel : public Observable {
public:
    std::string DialogText;
};
