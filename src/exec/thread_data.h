#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

class TExtCriticalSection;

// The parameters of one executor run and the data every worker keeps for it.

// Handed in by the function (option values and texts); unused slots stay 0 / empty.
struct Rthreadinitdata {
    std::array<qint64, 12> intpar{};
    std::array<QString, 12> strpar;
};

// A worker's cache of expensive helper objects (tag readers, checksum objects, decoders): one object of
// each type, made on first use, kept for the rest of the run and freed when the worker goes idle.
class TObjectList {
public:
    template <typename T>
    T& get()
    {
        for (auto& [type, object] : objects_)
            if (type == std::type_index(typeid(T)))
                return *static_cast<T*>(object.get());
        std::shared_ptr<T> made = std::make_shared<T>();
        T& result = *made;
        objects_.emplace_back(std::type_index(typeid(T)), std::move(made));
        return result;
    }
    std::size_t count() const { return objects_.size(); }
    void clear() { objects_.clear(); }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> objects_;
};

// Reporting slots of strpar: a row callback fills them and asks for the GUI-thread call, which logs
// the file and the message to the status frame and shows the action label.
inline constexpr int slotDatei = 7;
inline constexpr int slotMeldung = 8;
inline constexpr int slotAktionsbezeichnung = 9;

// One per worker, owned by it.
struct Rthreadrundata {
    TObjectList Objects;
    std::array<qint32, 12> intpar{};  // the low 32 bits of Rthreadinitdata::intpar
    std::array<QString, 12> strpar;
};

// Runs in a worker for row iexec (1-based: table row iexec - 1). cs is the lock shared by all rows.
// Returns false to make the whole run fail; sets dosynexec to have PcbSynExec run in the GUI thread.
using PcbExec =
    std::function<bool(qint32 iexec, TExtCriticalSection& cs, Rthreadrundata& threadrundata, bool& dosynexec)>;
// Runs in the GUI thread while the calling worker waits; the result is not used.
using PcbSynExec = std::function<bool(qint32 iexec, Rthreadrundata& threadrundata)>;
// Runs in the GUI thread about ten times a second, and once more at the end with finished or failed set.
using PcbSynstat = std::function<void(qint32 akt, qint32 max, const QString& posdetails, bool finished, bool failed,
                                      const QString& inftext)>;
