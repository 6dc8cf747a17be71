/*
 * Logs the error for a manager type that SingletonCustom could not find.
 */
#include "frame/SingletonCustom.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/core/Log.h"

namespace brisken {

void detail::LogMissingSingleton(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free releases it; on failure it is null and
    // the raw type name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Log::Error(std::string(name ? name.get() : type.name()) + "is nothing");
}

}  // namespace brisken
