#!/usr/bin/perl
# Brings the working folder's Settings.ini up to date in one pass, byte for byte:
#   scripts/mergeSettings.pl SETTINGS DEFAULTS < OV_DB_* lines of the demo database
# Every line of SETTINGS stays as it is, whatever its bytes (NUL, Latin-1, CR LF, a last line
# without its line end), except the lines of the keys given on standard input, which are
# replaced by the new values at the end. A key of DEFAULTS that SETTINGS lacks comes in with its
# default value; one it holds, even empty, stays as the user left it. A file that cannot be read
# as lines is left as it is, and a message names it. The new file replaces the old one whole.
use strict;
use warnings;
use Fcntl qw(O_WRONLY O_CREAT O_TRUNC);

my ($settings, $defaults) = @ARGV;
die "usage: $0 SETTINGS DEFAULTS < KEY=VALUE lines\n" unless defined $defaults;

sub leftAsItIs {
  print STDERR "$settings: $_[0]; left as it is\n";
  exit 0;
}

sub keyOf { return $_[0] =~ /^\s*([A-Za-z0-9_]+)\s*=/a ? $1 : undef; }

# The whole file's bytes, or undef with the reason in $!.
sub slurp {
  my ($file) = @_;
  open(my $in, '<:raw', $file) or return undef;
  my $text = '';
  while (1) {
    my $got = sysread($in, $text, 1 << 16, length $text);
    return undef unless defined $got;
    return $text if $got == 0;
  }
}

# Its lines, each with its line end.
sub linesOf { return split /(?<=\n)/, $_[0]; }

my (%replaced, @replacements);
while (my $line = <STDIN>) {
  chomp $line;
  $line =~ s/^OV_//;
  my $key = keyOf($line);
  next unless defined $key;
  $replaced{$key} = 1;
  push @replacements, "$line\n";
}

# A FIFO would hold the start until some writer came.
leftAsItIs("not a regular file") unless -f $settings;
my $own = slurp($settings);
leftAsItIs("not readable ($!)") unless defined $own;

my (%held, $out);
$out = '';
for my $line (linesOf($own)) {
  my $key = keyOf($line);
  next if defined $key && $replaced{$key};
  $held{$key} = 1 if defined $key;
  $out .= $line;
}
$out .= "\n" if $out ne '' && substr($out, -1) ne "\n";

my $given = slurp($defaults);
die "$defaults: not readable ($!)\n" unless defined $given;
for my $line (linesOf($given)) {
  my $key = keyOf($line);
  next unless defined $key && !$held{$key} && !$replaced{$key};
  $held{$key} = 1;
  $out .= $line =~ /\n\z/ ? $line : "$line\n";
}
$out .= join '', @replacements;

# Readable by its owner only, as the password it holds asks.
my $new = "$settings.new";
sysopen(my $to, $new, O_WRONLY | O_CREAT | O_TRUNC, 0600) or leftAsItIs("$new not written ($!)");
binmode $to;
unless ((print {$to} $out) && close($to) && rename($new, $settings)) {
  my $reason = "$!";
  unlink $new;
  leftAsItIs("not replaced ($reason)");
}
