#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

#include <any>
#include <functional>
#include <memory>

// One binding of a view's button: a click reports the stored input value and argument.
// Made through Create and held by shared pointer; the button's click handler shares it, so a
// click whose handlers unbind the button in the middle of the raise never reaches a freed listener.
template <class T>
class ButtonListener final {
public:
    using Callback = std::function<void(T, std::any)>;

    static std::shared_ptr<ButtonListener> Create(eng::Button* button, T inputType, std::any arg,
                                                  Callback inputReceived) {
        std::shared_ptr<ButtonListener> listener(
            new ButtonListener(button, inputType, std::move(arg), std::move(inputReceived)));
        if (button) button->onClick.Add(listener.get(), [keep = listener] { keep->OnClicked(); });
        return listener;
    }
    ButtonListener(const ButtonListener&) = delete;
    ButtonListener& operator=(const ButtonListener&) = delete;

    // Detaches from the button's click event (nothing to do once the button is destroyed).
    // Calling it again does nothing.
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        if (eng::Button* b = _button.Get()) b->onClick.Remove(this);
    }

    // None once the button is destroyed.
    eng::Button* Button() const { return _button.Get(); }
    // Identity test that also holds after the button is gone.
    bool IsFor(const eng::Button* button) const { return _rawButton == button; }

private:
    ButtonListener(eng::Button* button, T inputType, std::any arg, Callback inputReceived)
        : _button(button),
          _rawButton(button),
          _inputType(inputType),
          _arg(std::move(arg)),
          _inputReceived(std::move(inputReceived)) {}

    void OnClicked() {
        if (_inputReceived) _inputReceived(_inputType, _arg);
    }

    eng::Ref<eng::Button> _button;
    const eng::Button* _rawButton;
    T _inputType;
    std::any _arg;
    Callback _inputReceived;
    bool _disposed = false;
};
