#pragma once

namespace ox
{

/// Keeps the process-wide objects. They end with the engine, so a test can start a fresh "process".
class Process
{
public:
    /// The one T, made on first use. A class with a private constructor befriends `Process`.
    template <class T>
    static T& Get()
    {
        if (!_instance<T>)
        {
            _instance<T> = new T();
            AtEnd([] {
                delete _instance<T>;
                _instance<T> = nullptr;
            });
        }
        return *_instance<T>;
    }

    /// Destroys the objects, newest first.
    static void End();

private:
    static void AtEnd(void (*destroy)());

    template <class T>
    static inline T* _instance = nullptr;
};

} // namespace ox
