#pragma once

// The defeat window's button, as its view reports it.
enum class LooseWindowInputEnum {
    Ok = 0,
};
