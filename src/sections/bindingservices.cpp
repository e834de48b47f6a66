/*
 * Gives the one shared set of services, built empty on first call.
 */
#include "bindingservices.h"

BindingServices &bindingServices()
{
    static BindingServices services;
    return services;
}
