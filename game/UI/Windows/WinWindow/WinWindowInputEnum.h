#pragma once

// The win window's button, as its view reports it.
enum class WinWindowInputEnum {
    Ok = 0,
};
