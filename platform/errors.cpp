/*
 * Turns the exception being handled into a user report by rethrowing it and matching its type.
 */
#include "platform/errors.h"

#include <exception>
#include <new>

namespace errors {

Report reportOfCurrent() {
    try {
        throw;
    } catch (const Error &e) {
        // `Error` must be caught before `std::exception`, from which it derives, or it would be
        // reported as number 51.
        return {e.number(), e.description()};
    } catch (const std::bad_alloc &) {
        return {OutOfMemory, "Out of memory"};
    } catch (const std::exception &e) {
        return {Unexpected, std::string("Unexpected error: ") + e.what()};
    } catch (...) {
        return {Unexpected, "Unexpected error"};
    }
}

} // namespace errors
