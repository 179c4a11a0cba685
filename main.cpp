#include "Pluckstormbrood2.h"

int main()
{
    CFrameworkApp app;
    return app.run();
}
