#pragma once

// Lets a progress dialog stop a parse worker without knowing its class. cancel() is called on
// the GUI thread while the worker runs on its own, so implementations only raise a flag.
class IAddFileCancelDelegate
{
public:
    virtual ~IAddFileCancelDelegate() = default;
    virtual void cancel() { }
};
