#pragma once

// What a job does once its process has ended: move the output into place, record it, or clean up.
// A job owns its actions and runs the right one once, before it announces its final state.
class PostJobAction
{
public:
    virtual ~PostJobAction() = default;
    virtual void run() = 0;
};
