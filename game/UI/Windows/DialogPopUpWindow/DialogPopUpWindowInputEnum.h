#pragma once

// The dialog window's buttons, as its view reports them.
enum class DialogPopUpWindowInputEnum {
    Ok = 0,
    Cancel = 1,
};
