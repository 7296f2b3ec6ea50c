#pragma once

#include <deque>
#include <vector>

namespace ox
{

/// Spare entries with which a list is grown and to which it is shrunk.
template <class T>
class PooledList
{
public:
    PooledList(std::size_t count, const T& sample) : _pool(count, sample), _sample(sample) {}

    /// Brings `list` to `count` entries. Surplus leaves from its front; an empty pool hands out the sample.
    void Rent(std::size_t count, std::vector<T>& list)
    {
        if (list.size() > count)
        {
            _pool.insert(_pool.end(), list.begin(), list.end() - count);
            list.erase(list.begin(), list.end() - count);
        }
        for (; list.size() < count && !_pool.empty(); _pool.pop_front())
            list.push_back(_pool.front());
        list.resize(count, _sample);
    }

private:
    std::deque<T> _pool;
    T _sample;
};

} // namespace ox
