#include "plot/derivatives.h"

// Placeholder until the real body lands; nothing of it is final.
void DerivePolynomial(GraphScreenState&) {}
void DeriveRational(GraphScreenState&) {}
void NextChainMember(GraphScreenState&) {}
