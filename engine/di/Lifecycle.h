#pragma once

namespace eng {

// Services the scope initializes after all injection, in binding order.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// Services the scope disposes when it ends, in reverse binding order.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace eng
